// SPDX-License-Identifier: MIT
#include "teacher_key.h"

#include "analysis.h"
#include "balance.h"
#include "content_compat.h"
#include "mistake_rules.h"
#include "standard.h"
#include "word_lists.h"

#include <QMap>

namespace {

// 1 ошибка, 2 ошибки, 5 ошибок: the form after a number.
QString Counted(qsizetype n, const char16_t* one, const char16_t* few, const char16_t* many)
{
    // The last digit picks the form, except that 11 to 14 take the last one: 21 gives ошибка, 22
    // ошибки, but 11 and 12 ошибок.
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
    constexpr qsizetype OpeningWords = 5;
    const QList<TSentence> sentences = Sentences(folded);
    // Up to seven words still count as short, so a sentence slightly over the limit is shown whole
    // and not cut with an ellipsis.
    if (!sentences.isEmpty() && Words(sentences.first().Text).size() <= OpeningWords + 2)
        return sentences.first().Text;
    // Splitting on spaces leaves punctuation attached to its word, and a dash standing alone
    // counts as a word here.
    const QStringList words = folded.split(QLatin1Char(' '));
    // Never break off after a preposition, не or a conjunction.
    qsizetype count = OpeningWords;
    // Takes a count, not an index: bare(5) is the fifth word, the last one that would be shown.
    auto bare = [&words](qsizetype n) { return WithoutMarks(words[n - 1]).toLower(); };
    // The size test must come first, as it keeps bare() inside the list when the text has fewer
    // than five words. Each round takes in one more word until the last one shown may end the
    // opening, or the text runs out.
    while (
        count < words.size()
        && (IsPreposition(bare(count)) || IsConjunctionOrParticle(bare(count)) || bare(count) == QStringLiteral("не")))
        ++count;
    QString opening = words.mid(0, count).join(QLatin1Char(' '));
    // Drops a trailing comma or dash so that the ellipsis follows a letter directly.
    while (!opening.isEmpty() && !opening.back().isLetter())
        opening.chop(1);
    return opening + QStringLiteral("…");
}

// A bare pipe in the text would end the Markdown table cell early and shift the columns after it.
QString Cell(const QString& text)
{
    QString cell = text;
    cell.replace(QLatin1Char('|'), QStringLiteral("\\|"));
    return cell;
}

// "1–3, 5, 7 (2)": dictation numbers, runs joined by a dash, the count of
// mistakes in brackets where it is more than one.
QString Numbers(const QMap<int, int>& counts)
{
    // Relies on QMap handing out its keys in ascending order; run holds the consecutive numbers
    // not yet written.
    QStringList parts;
    QList<int> run;
    auto flush = [&parts, &run] {
        // Only three or more numbers become a range: 4, 5, 6 gives "4–6", while 4, 5 stays "4, 5".
        if (run.size() >= 3)
            parts.append(QStringLiteral("%1–%2").arg(run.first()).arg(run.last()));
        else
            for (const int n : run)
                parts.append(QString::number(n));
        run.clear();
    };
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // A number with a bracketed count cannot be part of a range, so it closes the run before
        // it. With counts 1, 1, 2, 1 for passages 1 to 4 the result is "1, 2, 3 (2), 4".
        if (it.value() > 1) {
            flush();
            parts.append(QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value()));
            continue;
        }
        if (!run.isEmpty() && run.last() + 1 != it.key())
            flush();
        run.append(it.key());
    }
    // The last run has no following number to close it; without this call it would be lost.
    flush();
    return parts.join(QStringLiteral(", "));
}

// The balance of topics against the standard's figures.
void WriteBalance(TTextWriter& s, const TCatalogueBalance& balance)
{
    // The base of the percentage is passed in for each row, because the conjugation rows are
    // shares of the personal endings and the others are shares of all edits.
    auto row = [&](const QString& topic, const TTopicCount& count, int total, const QString& norm) {
        s << "| " << topic << " | " << count.Mistakes << " | " << Percent(count.Mistakes, total) << " % | "
          << count.Passages() << " | " << norm << " |\n";
    };
    const TTopicCount personal = balance.Topic(ETopic::PersonalEnding);
    s << "\n## Равновесие тем\n\n"
         "Сколько ошибок каталога приходится на главные темы четвёртого класса: доля от всех "
         "ошибок, число диктантов с этой темой и норма, которой держится каталог.\n\n"
         "| Тема | Ошибок | Доля | Диктантов | Норма |\n"
         "|---|---:|---:|---:|---|\n";
    row(QStringLiteral("безударная гласная в корне"), balance.Topic(ETopic::RootVowel), balance.Edits,
        QStringLiteral("самая частая тема"));
    row(QStringLiteral("безударные гласные о/а, е/и, всего"), balance.UnstressedVowels, balance.Edits,
        QStringLiteral("не меньше %1 %").arg(MinUnstressedPercent));
    row(QStringLiteral("приставка"), balance.Topic(ETopic::Prefix), balance.Edits,
        QStringLiteral("не больше %1 %, не больше %2 в диктанте").arg(MaxPrefixPercent).arg(MaxPrefixPerPassage));
    row(QStringLiteral("безударные окончания существительных и прилагательных, -ого, -его"),
        balance.Topic(ETopic::CaseEnding), balance.Edits,
        QStringLiteral("не меньше %1 %, не меньше чем в %2 диктантах")
            .arg(MinCaseEndingPercent)
            .arg(MinCaseEndingPassages));
    row(QStringLiteral("безударные личные окончания глаголов"), personal, balance.Edits,
        QStringLiteral("не меньше %1 %, не меньше чем в %2 диктантах")
            .arg(MinPersonalEndingPercent)
            .arg(MinPersonalEndingPassages));
    // Measured against the personal endings, the same base that the second conjugation check uses,
    // so the key and the check speak of the same share.
    row(QStringLiteral("из них II спряжения"), balance.SecondConjugation, personal.Mistakes,
        QStringLiteral("не меньше %1/%2 личных окончаний")
            .arg(MinSecondConjugationNumerator)
            .arg(MinSecondConjugationDenominator));
    row(QStringLiteral("из них I спряжения"), balance.FirstConjugation, personal.Mistakes, QStringLiteral("—"));
    s << "\nВсего ошибок: " << balance.Edits << ".";
    if (!balance.UnknownConjugation.isEmpty())
        s << " Спряжение не указано у " << balance.UnknownConjugation.size()
          << " личных окончаний: для них в файле ошибок нет проверочного слова — неопределённой формы глагола.";
    s << "\n";
}

} // namespace

// Builds the whole key in memory as Markdown: the introduction, the table from rules to passages,
// the balance table, then a section for each passage. The entries are analysed once, and both the
// totals and the sections come from that one analysis, so their figures agree.
QString TeacherKey(const TContentFolder& folder)
{
    const QList<TAnalysedEntry> entries = AnalyseFolder(folder);
    const TCatalogueBalance balance = BalanceOf(entries);
    // Passages whose mistakes have no rules yet. The value is always 1 so that Numbers prints them
    // without brackets and can join them into ranges.
    QMap<int, int> unnamed;
    for (const TAnalysedEntry& key : entries) {
        if (!key.HasMistakes())
            unnamed.insert(key.Number(), 1);
    }

    QString out;
    TTextWriter s(&out);
    s << "# Ключ к диктантам\n\n"
         "<!-- Этот файл составляет программа orfelka-key по файлам data/. Не правьте его вручную: "
         "после изменения диктанта выполните cmake --build build --target key. -->\n\n"
         "Для каждого диктанта указаны его начало, число слов в правильном тексте и все ошибки, "
         "вставленные в текст с ошибками: как слово написано там, как оно пишется правильно, на какое "
         "правило эта ошибка и, если у правила оно есть, проверочное слово.\n\n"
         "Как считаются ошибки. Ошибка — это одно место, где текст с ошибками расходится с "
         "правильным: одна неверная, лишняя или пропущенная буква, пропущенный или лишний пробел "
         "(слова написаны слитно или часть слова отделена), пропущенный или неверный знак "
         "препинания. Если в одном слове две ошибки, оно стоит в таблице дважды и считается за "
         "две. Слова, написанные слитно, показаны вместе: «нагорки» вместо «на горке» — это две "
         "ошибки, предлог слитно и безударная гласная. Знак препинания показан вместе со словом, "
         "к которому он относится.\n\n"
         "## Правила и диктанты\n\n"
         "Чтобы выбрать диктанты на нужное правило, найдите его в таблице: в последнем столбце "
         "перечислены диктанты, в которых есть ошибки на это правило. Если таких ошибок в диктанте "
         "несколько, их число стоит в скобках.\n\n"
         "| Правило | Ошибок | Диктанты |\n"
         "|---|---:|---|\n";
    for (const TMistakeRule& rule : MistakeRules()) {
        // A rule with no mistakes may be absent from ByRule; value() then gives an empty count,
        // and the row is still written, with dashes, so that the table shows every rule.
        const QMap<int, int> counts = balance.ByRule.value(rule.Name).PerPassage;
        const int total = balance.ByRule.value(rule.Name).Mistakes;
        s << "| " << rule.Name << " | " << (total > 0 ? QString::number(total) : QStringLiteral("—")) << " | "
          << (counts.isEmpty() ? QStringLiteral("—") : Numbers(counts)) << " |\n";
    }
    if (!unnamed.isEmpty())
        s << (unnamed.size() == 1 ? "\nВ диктанте " : "\nВ диктантах ") << Numbers(unnamed)
          << " правила ещё не указаны: для их ошибок ключ называет только вид ошибки.\n";
    WriteBalance(s, balance);

    for (const TAnalysedEntry& key : entries) {
        const TComparison& comparison = key.Comparison;
        const qsizetype words = Words(comparison.Correct.Text).size();
        s << "\n## Диктант " << key.Number() << "\n\n"
          << "«" << Opening(comparison.Correct.Text) << "» — " << Counted(words, u"слово", u"слова", u"слов") << ", "
          << Counted(comparison.Edits.size(), u"ошибка", u"ошибки", u"ошибок") << ".\n\n";
        // The two headers differ in width, four columns without a mistakes file and five with one.
        // The rows written below must keep to the same choice.
        if (!key.HasMistakes())
            s << "| № | Написано | Правильно | Ошибка |\n"
              << "|---:|---|---|---|\n";
        else
            s << "| № | Написано | Правильно | Правило | Проверочное слово |\n"
              << "|---:|---|---|---|---|\n";
        int row = 0;
        // The index links an edit to its note through NoteOf(i), so the edits must be walked in
        // their own order and none left out of the count.
        for (qsizetype i = 0; i < comparison.Edits.size(); ++i) {
            const TEdit& edit = comparison.Edits[i];
            // The kind is optional; an edit without one still gets a row, marked as not
            // recognised.
            const QString kind = edit.Kind ? KindName(*edit.Kind) : QStringLiteral("не распознана");
            s << "| " << ++row << " | " << Cell(edit.Written) << " | " << Cell(edit.Right) << " | ";
            if (!key.HasMistakes()) {
                s << kind << " |\n";
                continue;
            }
            const TMistakeNote* line = key.NoteOf(i);
            // An edit that has no note in an annotated passage shows its kind in the rule column
            // and leaves the check word empty, which keeps the row at five cells.
            if (line == nullptr) {
                s << kind << " | |\n";
                continue;
            }
            s << Cell(line->Rule) << " | " << Cell(line->ShownCheckWord) << " |\n";
        }
    }
    // The writer puts its text into out, so it is flushed before out is returned.
    s.flush();
    return out;
}
