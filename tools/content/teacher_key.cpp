#include "teacher_key.h"

#include "comparison.h"
#include "content_checks.h"

#include <QTextStream>

namespace {

// 1 ошибка, 2 ошибки, 5 ошибок: the form after a number.
QString Counted(qsizetype n, const char16_t* one, const char16_t* few, const char16_t* many)
{
    const qsizetype tens = n % 100;
    const qsizetype units = n % 10;
    const char16_t* form = many;
    if (units == 1 && tens != 11)
        form = one;
    else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        form = few;
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf16(form));
}

// The first sentence when it is short, else the first five words.
QString Opening(const QString& folded)
{
    constexpr qsizetype kWords = 5;
    const QList<TSentence> sentences = Sentences(folded);
    if (!sentences.isEmpty() && Words(sentences.first().Text).size() <= kWords + 2)
        return sentences.first().Text;
    const QStringList words = folded.split(QLatin1Char(' '));
    // Never break off after a preposition, не or a conjunction.
    qsizetype count = kWords;
    auto bare = [&words](qsizetype n) { return WithoutMarks(words[n - 1]).toLower(); };
    while (count < words.size()
           && (IsPreposition(bare(count)) || IsConjunctionOrParticle(bare(count)) || bare(count) == QStringLiteral("не")))
        ++count;
    QString opening = words.mid(0, count).join(QLatin1Char(' '));
    while (!opening.isEmpty() && !opening.back().isLetter())
        opening.chop(1);
    return opening + QStringLiteral("…");
}

QString Cell(const QString& text)
{
    QString cell = text;
    cell.replace(QLatin1Char('|'), QStringLiteral("\\|"));
    return cell;
}

} // namespace

QString TeacherKey(const TContentFolder& folder)
{
    QString out;
    QTextStream s(&out);
    s << "# Ключ к диктантам\n\n"
         "<!-- Этот файл составляет программа orfelka-key по файлам data/. Не правьте его вручную: "
         "после изменения диктанта выполните cmake --build build --target key. -->\n\n"
         "Для каждого диктанта указаны его начало, число слов в правильном тексте и все ошибки, "
         "вставленные в текст с ошибками: как слово написано там, как оно пишется правильно и "
         "какая это ошибка.\n\n"
         "Как считаются ошибки. Ошибка — это одно место, где текст с ошибками расходится с "
         "правильным: одна неверная, лишняя или пропущенная буква, пропущенный или лишний пробел "
         "(слова написаны слитно или часть слова отделена), пропущенный или неверный знак "
         "препинания. Если в одном слове две ошибки, оно стоит в таблице дважды и считается за "
         "две. Слова, написанные слитно, показаны вместе: «нагорки» вместо «на горке» — это две "
         "ошибки, предлог слитно и безударная гласная. Знак препинания показан вместе со словом, "
         "к которому он относится.\n";
    for (const TContentEntry& entry : folder.Entries) {
        if (!entry.Correct || !entry.Error)
            continue;
        const TEntryParts parts = SplitEntry(entry);
        const TComparison cmp = Compare(parts.CorrectText, parts.ErrorText);
        const qsizetype words = Words(cmp.Correct.Text).size();
        s << "\n## Диктант " << entry.Number << "\n\n"
          << "«" << Opening(cmp.Correct.Text) << "» — " << Counted(words, u"слово", u"слова", u"слов") << ", "
          << Counted(cmp.Edits.size(), u"ошибка", u"ошибки", u"ошибок") << ".\n\n"
          << "| № | Написано | Правильно | Ошибка |\n"
          << "|---:|---|---|---|\n";
        int row = 0;
        for (const TEdit& edit : cmp.Edits) {
            const QString kind = edit.Kind ? KindName(*edit.Kind) : QStringLiteral("не распознана");
            s << "| " << ++row << " | " << Cell(edit.Written) << " | " << Cell(edit.Right) << " | " << kind
              << " |\n";
        }
    }
    s.flush();
    return out;
}
