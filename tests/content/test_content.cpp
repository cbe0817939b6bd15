// The content rules over the dictations of data/ (or the folder named by
// ORFELKA_CONTENT_DIR), one row per dictation and one message per fault; the
// catalogue-wide rules; the teacher's key against the data. Fixtures of broken
// dictations prove that each rule rejects what it should.

#include "catalogue.h"
#include "comparison.h"
#include "content_checks.h"
#include "data_folder.h"
#include "mistake_rules.h"
#include "teacher_key.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

QString Report(const QList<TFault>& faults)
{
    QStringList lines;
    for (const TFault& fault : faults)
        lines.append(fault.ToString());
    return QStringLiteral("%1 fault(s):\n  ").arg(faults.size()) + lines.join(QStringLiteral("\n  "));
}

QString Fixture(const QString& name) { return QStringLiteral(ORFELKA_CONTENT_FIXTURES "/") + name; }

} // namespace

class TestContent : public QObject {
    Q_OBJECT

    std::unique_ptr<TSpelling> Spelling;
    std::unique_ptr<TStress> Stress;
    QString DataDir;
    TContentFolder Folder;
    QList<TFault> Faults;

    QList<TFault> FaultsOf(int dictation) const
    {
        QList<TFault> faults;
        for (const TFault& fault : Faults) {
            if (fault.Dictation == dictation && fault.Side != ESide::WordList)
                faults.append(fault);
        }
        return faults;
    }

private slots:
    void initTestCase()
    {
        Spelling = std::make_unique<TSpelling>();
        QVERIFY2(Spelling->IsLoaded(), qPrintable(Spelling->Problem()));
        Stress = std::make_unique<TStress>();
        QVERIFY2(Stress->IsLoaded(), qPrintable(Stress->Problem()));
        DataDir = qEnvironmentVariable("ORFELKA_CONTENT_DIR", QStringLiteral(ORFELKA_SOURCE_DATA_DIR));
        Folder = ReadContentFolder(DataDir);
        Faults = CheckFolder(Folder, *Spelling, *Stress);
        qInfo("checking %s: %lld dictations", qPrintable(DataDir), static_cast<long long>(Folder.Entries.size()));
    }

    void dictation_data()
    {
        QTest::addColumn<int>("number");
        for (const TContentEntry& entry : Folder.Entries)
            QTest::addRow("%02d", entry.Number) << entry.Number;
    }

    // Every rule of one dictation: shape, characters, lines, note, the
    // planted mistakes, spelling, sentences shared with an earlier passage.
    void dictation()
    {
        QFETCH(int, number);
        const QList<TFault> faults = FaultsOf(number);
        QVERIFY2(faults.isEmpty(), qPrintable(Report(faults)));
    }

    void wordList()
    {
        QList<TFault> faults;
        for (const TFault& fault : Faults) {
            if (fault.Side == ESide::WordList)
                faults.append(fault);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(Report(faults)));
    }

    // The number of entries and their numbering, every kind of mistake
    // somewhere, unstressed vowels at least 45 % of all edits, every core
    // topic in three passages, no misspelt word and no name in more than
    // two, quotation marks and a dash somewhere.
    void catalogue()
    {
        const QList<TFault> faults = FaultsOf(0);
        QVERIFY2(faults.isEmpty(), qPrintable(Report(faults)));
        QCOMPARE(Folder.Entries.size(), kCatalogueSize);
        QCOMPARE(Folder.Entries.first().Number, 1);
        QCOMPARE(Folder.Entries.last().Number, kCatalogueSize);
    }

    // The committed key is what orfelka-key makes of data/ now.
    void keyIsUpToDate()
    {
        if (DataDir != QStringLiteral(ORFELKA_SOURCE_DATA_DIR))
            QSKIP("ORFELKA_CONTENT_DIR points elsewhere; docs/key.md describes the source tree's data/");
        QFile file(QStringLiteral(ORFELKA_KEY_FILE));
        QVERIFY2(file.open(QIODevice::ReadOnly), "docs/key.md is missing: run `cmake --build build --target key`");
        const QString committed = QString::fromUtf8(file.readAll());
        QVERIFY2(
            committed == TeacherKey(Folder),
            "docs/key.md is out of date with data/: run `cmake --build build --target key` and commit docs/key.md");
    }

    // The program is built from the same 41 dictations.
    void builtInCatalogue()
    {
        if (QStringLiteral(ORFELKA_DATA_DIR) != QStringLiteral(ORFELKA_SOURCE_DATA_DIR))
            QSKIP("the program is built from ORFELKA_DATA_DIR, not from the source tree's data/");
        const TDictationCatalogue& catalogue = TDictationCatalogue::BuiltIn();
        QCOMPARE(catalogue.EntryCount(), kCatalogueSize);
        for (int n = 1; n <= kCatalogueSize; ++n)
            QCOMPARE(catalogue.Entry(n).Number, n);
    }

    // The key of the good fixture: its header, the table of rules against
    // dictations, the entry's line, one table row per edit with the words as
    // written and as they should be, the rule and the check word.
    void keyOfAFixture()
    {
        const QString key = TeacherKey(ReadContentFolder(Fixture(QStringLiteral("good"))));
        QVERIFY(key.startsWith(QStringLiteral("# Ключ к диктантам\n")));
        QVERIFY(key.contains(QStringLiteral("Как считаются ошибки.")));
        QVERIFY(key.contains(QStringLiteral("| Правило | Ошибок | Диктанты |\n|---|---:|---|\n"
                                            "| безударная гласная в корне, проверяемая ударением | 4 | 1 (4) |\n"
                                            "| словарное слово | 2 | 1 (2) |\n")));
        QVERIFY(key.contains(QStringLiteral("| суффикс | 1 | 1 |\n")));
        QVERIFY(key.contains(QStringLiteral("| разделительный ъ | — | — |\n")));
        QVERIFY(!key.contains(QStringLiteral("правила ещё не указаны")));
        QVERIFY(key.contains(QStringLiteral("\n## Диктант 1\n\n«Зимой в нашем дворе выросла…» — 79 слов, "
                                            "21 ошибка.\n")));
        QVERIFY(key.contains(QStringLiteral("| № | Написано | Правильно | Правило | Проверочное слово |\n")));
        QVERIFY(key.contains(
            QStringLiteral("| 1 | внашем | в нашем | предлог со словом |  |\n"
                           "| 2 | дваре | дворе | безударная гласная в корне, проверяемая ударением | двор |\n")));
        QVERIFY(key.contains(QStringLiteral("| 9 | щёки | щёки, | запятая в сложном предложении |  |\n")));
        QVERIFY(key.endsWith(QStringLiteral("| 21 | варотами! | воротами! | словарное слово |  |\n")));
        QCOMPARE(key.count(QStringLiteral("\n| ")), 1 + 27 + 1 + 21);
    }

    // A dictation whose rules are not named yet shows the kind of each
    // mistake, and the key says which dictations those are.
    void keyWithoutRules()
    {
        const QString key = TeacherKey(ReadContentFolder(Fixture(QStringLiteral("mistakes-missing"))));
        QVERIFY(key.contains(QStringLiteral("\nВ диктанте 1 правила ещё не указаны")));
        QVERIFY(key.contains(QStringLiteral("| безударная гласная в корне, проверяемая ударением | — | — |\n")));
        QVERIFY(key.contains(QStringLiteral("| № | Написано | Правильно | Ошибка |\n")));
        QVERIFY(key.contains(QStringLiteral("| 2 | дваре | дворе | безударная гласная |\n")));
    }

    // The key shows a check word's stress mark as an accent, and the
    // numbers of the dictations that train a rule in runs.
    void keyCheckWordsAndNumbers()
    {
        const QString key = TeacherKey(ReadContentFolder(Fixture(QStringLiteral("annotations"))));
        QVERIFY(key.contains(
            QStringLiteral("| акном | окном | безударная гласная в корне, проверяемая ударением | окна́ |\n")));
        const QString catalogue = TeacherKey(ReadContentFolder(Fixture(QStringLiteral("same-mistake"))));
        QVERIFY(catalogue.contains(QStringLiteral("| непроизносимая согласная | 3 | 1–3 |\n")));
    }

    // One edit between two phrases and the kind it is sorted into, or the
    // rule that rejects it.
    void edit_data()
    {
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("kind"); // KindName, or "!rule" for a rejection

        auto row = [](const char* name, const char16_t* correct, const char16_t* error, const QString& kind) {
            QTest::newRow(name) << QString::fromUtf16(correct) << QString::fromUtf16(error) << kind;
        };
        auto kind = [](EMistakeKind k) { return KindName(k); };
        auto rule = [](const char* r) { return QLatin1Char('!') + QLatin1String(r); };

        row("о as а", u"Кот спит дома.", u"Кот спит дама.", kind(EMistakeKind::UnstressedVowel));
        row("capital О as А", u"Осенью тихо.", u"Асенью тихо.", kind(EMistakeKind::UnstressedVowel));
        row("е as и", u"Ветер стих.", u"Витер стих.", kind(EMistakeKind::UnstressedVowel));
        row("и as е", u"Мы писали.", u"Мы песали.", kind(EMistakeKind::Vowel));
        row("я as е", u"Пятачок спит.", u"Петачок спит.", kind(EMistakeKind::Vowel));
        row("я as и", u"Девять гусей.", u"Девить гусей.", kind(EMistakeKind::Vowel));
        row("а as о", u"Вдали карета.", u"Вдали корета.", kind(EMistakeKind::Vowel));
        row("ё as е", u"Ёжик нашёл гриб.", u"Ёжик нашел гриб.", kind(EMistakeKind::YoAsYe));
        row("ё as о after ж", u"Мы жёлуди собрали.", u"Мы жолуди собрали.", kind(EMistakeKind::SibilantO));
        row("о as ё after ш", u"Большой дом.", u"Большёй дом.", kind(EMistakeKind::SibilantO));
        row("ё as о after no sibilant", u"Мы идём.", u"Мы идом.", rule("kind"));
        row("чу as чю", u"Чудо рядом.", u"Чюдо рядом.", kind(EMistakeKind::ChuYu));
        row("у as ю after no ч", u"Дуб рядом.", u"Дюб рядом.", rule("kind"));
        row("жи as жы", u"Ежи спят.", u"Ежы спят.", kind(EMistakeKind::ZhiShi));
        row("и as ы after no ж, ш", u"Сады спят, мы тихи.", u"Сады спят, мы тихы.", rule("kind"));
        row("ю as е", u"Я пою.", u"Я пое.", kind(EMistakeKind::YuEnding));
        row("з as с", u"Мороз крепчал.", u"Морос крепчал.", kind(EMistakeKind::VoicedVoiceless));
        row("т as д", u"Котик спит.", u"Кодик спит.", kind(EMistakeKind::VoicedVoiceless));
        row("в as ф", u"Травка растёт.", u"Трафка растёт.", kind(EMistakeKind::VoicedVoiceless));
        row("г as в in -ого", u"Лес большого края.", u"Лес большово края.", kind(EMistakeKind::OgoEgo));
        row("г as в in -его", u"Цвет синего неба.", u"Цвет синево неба.", kind(EMistakeKind::OgoEgo));
        row("г as в elsewhere", u"Мы пили воду.", u"Мы пили вовду.", rule("kind"));
        row("г as в in the middle", u"Гора огонь.", u"Гора овонь.", rule("kind"));
        row("г as х before к", u"Лёгкий снег.", u"Лёхкий снег.", kind(EMistakeKind::GBeforeK));
        row("т dropped in -стн-", u"Было честно.", u"Было чесно.", kind(EMistakeKind::ClusterDropped));
        row("д dropped in -здн-", u"Праздник пришёл.", u"Праздник пришёл.", QString());
        row("д dropped in праздник", u"Праздник пришёл.", u"Празник пришёл.", kind(EMistakeKind::ClusterDropped));
        row("в dropped in -вств-", u"Мы чувствуем.", u"Мы чуствуем.", kind(EMistakeKind::ClusterDropped));
        row("л dropped in солнце", u"Солнце встало.", u"Сонце встало.", kind(EMistakeKind::ClusterDropped));
        row("л dropped in солнечный", u"Солнечный день.", u"Сонечный день.", kind(EMistakeKind::ClusterDropped));
        row("т dropped between vowels", u"Вата лежит.", u"Ваа лежит.", rule("kind"));
        row("double written single", u"Класс пуст.", u"Клас пуст.", kind(EMistakeKind::DoubleSingle));
        row("double in расставаться", u"Жаль расставаться.", u"Жаль раставаться.", kind(EMistakeKind::DoubleSingle));
        row("single doubled", u"Белый снег.", u"Беллый снег.", kind(EMistakeKind::SingleDoubled));
        row("ь dropped", u"Мы будем купаться.", u"Мы будем купатся.", kind(EMistakeKind::SoftSignDropped));
        row("ь added after ч", u"Пришёл врач.", u"Пришёл врачь.", kind(EMistakeKind::SoftSignAdded));
        row("ь added inside a word after ч", u"Дочка спит.", u"Дочька спит.", rule("kind"));
        row("ь added in -тся", u"Он умоется.", u"Он умоеться.", kind(EMistakeKind::SoftSignAdded));
        row("ь added elsewhere", u"Мы дома.", u"Мы домьа.", rule("kind"));
        row("ъ dropped", u"Подъезд тут.", u"Подезд тут.", kind(EMistakeKind::HardSignDropped));
        row("и as ь", u"Соловьи поют.", u"Соловьь поют.", kind(EMistakeKind::SoftSignForI));
        row("preposition joined", u"Мы на горке.", u"Мы нагорке.", kind(EMistakeKind::PrepositionJoined));
        row("не joined", u"Он не спит.", u"Он неспит.", kind(EMistakeKind::NeJoined));
        row("conjunction joined", u"Мы и они.", u"Мы иони.", kind(EMistakeKind::ConjunctionJoined));
        row("particle joined", u"Знаешь ли ты?", u"Знаешьли ты?", kind(EMistakeKind::ConjunctionJoined));
        row("two plain words joined", u"Красный мяч.", u"Красныймяч.", rule("join"));
        row("prefix set apart", u"Мы подошли.", u"Мы под ошли.", kind(EMistakeKind::PrefixSplit));
        row("no prefix set apart", u"Мы кошки.", u"Мы ко шки.", rule("split"));
        row("name written small", u"Щенок Тузик спит.", u"Щенок тузик спит.", kind(EMistakeKind::ProperNameSmall));
        row("sentence start written small", u"Тузик спит.", u"тузик спит.", rule("kind"));
        row("letter and case changed", u"Мы у Оли.", u"Мы у али.", rule("kind"));
        row("small letter capitalised", u"Тузик спит.", u"Тузик Спит.", rule("capitalised"));
        row("comma missing", u"Снег, лёд.", u"Снег лёд.", kind(EMistakeKind::CommaMissing));
        row("! as .", u"Ура!", u"Ура.", kind(EMistakeKind::EndMark));
        row("? missing", u"Кто там? Мы.", u"Кто там Мы.", kind(EMistakeKind::EndMark));
        row("full stop missing", u"Снег. Лёд.", u"Снег Лёд.", kind(EMistakeKind::FullStopMissing));
        row("comma added", u"Снег и лёд.", u"Снег, и лёд.", rule("mark added"));
        row(". as !", u"Снег.", u"Снег!", rule("kind"));
        row("vowel dropped", u"Мы дома.", u"Мы дма.", rule("kind"));
        row("word added", u"Мы дома.", u"Мы все дома.", rule("word added or dropped"));
    }

    void edit()
    {
        QFETCH(QString, correct);
        QFETCH(QString, error);
        QFETCH(QString, kind);
        const TComparison cmp = Compare({correct}, {error});
        if (kind.isEmpty()) {
            QVERIFY(cmp.Edits.isEmpty());
            return;
        }
        QVERIFY(!cmp.Edits.isEmpty());
        const TEdit& first = cmp.Edits.first();
        if (kind.startsWith(QLatin1Char('!'))) {
            QVERIFY2(!first.Kind, qPrintable(first.Kind ? KindName(*first.Kind) : QString()));
            QCOMPARE(first.Rule, kind.mid(1));
            QVERIFY(!first.Reason.isEmpty());
        } else {
            QCOMPARE(cmp.Edits.size(), 1);
            QVERIFY2(first.Kind, qPrintable(first.Reason));
            QCOMPARE(KindName(*first.Kind), kind);
        }
    }

    // The words an edit is shown with: joined and split words stand together.
    void editWords()
    {
        const TComparison cmp =
            Compare({QStringLiteral("Снег лежит на горке.")}, {QStringLiteral("Снег лижит нагорки.")});
        QCOMPARE(cmp.Edits.size(), 3);
        QCOMPARE(cmp.Edits[0].Written, QStringLiteral("лижит"));
        QCOMPARE(cmp.Edits[0].Right, QStringLiteral("лежит"));
        for (qsizetype i = 1; i < 3; ++i) {
            QCOMPARE(cmp.Edits[i].Written, QStringLiteral("нагорки."));
            QCOMPARE(cmp.Edits[i].Right, QStringLiteral("на горке."));
        }
    }

    void counting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("words");

        QTest::newRow("punctuation stays with its word") << QStringLiteral("Снег, лёд и вода!") << 4;
        QTest::newRow("a lone dash is no word") << QStringLiteral("Зима - это снег.") << 3;
        QTest::newRow("quotes stay with their word") << QStringLiteral("Книга «Лес» и \"Поле\".") << 4;
        QTest::newRow("runs of spaces") << QStringLiteral("  Два   слова  ") << 2;
    }

    void counting()
    {
        QFETCH(QString, text);
        QFETCH(int, words);
        QCOMPARE(Words(Fold({text}).Text).size(), words);
    }

    void differingWords()
    {
        const QStringList correct = Words(QStringLiteral("Снег лежит на горке, и мы рады."));
        QCOMPARE(DifferingWords(correct, correct), 0);
        // лежит, на and «горке,»: a word differs by its mark too
        QCOMPARE(DifferingWords(correct, Words(QStringLiteral("Снег лижит нагорке и мы рады."))), 3);
    }

    void folding()
    {
        const TFoldedText folded = Fold({QStringLiteral("Снег  идёт "), QString(), QStringLiteral(" и лёд.")});
        QCOMPARE(folded.Text, QStringLiteral("Снег идёт и лёд."));
        QCOMPARE(folded.Breaks, QList<qsizetype>{9});
        QCOMPARE(folded.Line[10], 3);
        QCOMPARE(folded.Column[10], 2);
    }

    // The good fixture passes every rule of a dictation; it is the base the
    // broken ones depart from.
    void goodFixturePasses()
    {
        const TContentFolder folder = ReadContentFolder(Fixture(QStringLiteral("good")));
        QList<TFault> faults;
        for (const TFault& fault : CheckFolder(folder, *Spelling, *Stress)) {
            if (fault.Dictation != 0 || fault.Side == ESide::WordList)
                faults.append(fault);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(Report(faults)));
    }

    // A word the list gives is no spelling fault.
    void listedWordsAreAccepted()
    {
        const TContentFolder folder = ReadContentFolder(Fixture(QStringLiteral("word-list")));
        QCOMPARE(folder.WordList.size(), 2);
        for (const TFault& fault : CheckFolder(folder, *Spelling, *Stress))
            QVERIFY2(fault.Rule != QLatin1String("spelling"), qPrintable(fault.ToString()));
    }

    void fixture_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("where"); // the start of the fault's message
        QTest::addColumn<QString>("what");  // a part of its detail

        const QString c1 = QStringLiteral("dictation 01, correct text (01.correct.txt)");
        const QString e1 = QStringLiteral("dictation 01, error text (01.error.txt)");
        auto row = [](const char* name, const char* fixture, const QString& where, const char16_t* what) {
            QTest::newRow(name) << QString::fromLatin1(fixture) << where << QString::fromUtf16(what);
        };
        row("note count", "note-count", c1 + QStringLiteral(", line 3 [note]"),
            u"the note says 5 words, the text has 6");
        row("note plural", "note-plural", c1 + QStringLiteral(", line 3 [note]"), u"wrong plural «(6 слово)»");
        row("note missing", "note-missing", c1 + QStringLiteral(", line 2 [note]"),
            u"the last line must be the note «(6 слов)»");
        row("note shape", "note-shape", c1 + QStringLiteral(", line 3 [note]"), u"found «(6 слов).»");
        row("note on the error side", "error-note", e1 + QStringLiteral(", line 3 [note]"),
            u"the error text carries no note");
        row("empty line", "empty-line", c1 + QStringLiteral(", line 4 [empty line]"), u"no empty lines");
        row("trailing space", "spaces", e1 + QStringLiteral(", line 1 [spaces]"), u"ends with a space");
        row("doubled space", "spaces", c1 + QStringLiteral(", line 2 [spaces]"), u"two spaces in a row");
        row("Latin letter", "characters", e1 + QStringLiteral(", line 1 [characters]"), u"«a» (U+0061) at column 4");
        row("capital Ё", "characters", c1 + QStringLiteral(", line 1 [characters]"), u"never a capital Ё");
        row("digit in a text line", "characters", c1 + QStringLiteral(", line 2 [characters]"), u"«5» (U+0035)");
        row("em dash", "characters", c1 + QStringLiteral(", line 2 [characters]"), u"hyphen-minus between spaces");
        row("hyphen inside a word", "characters", c1 + QStringLiteral(", line 1 [characters]"), u"only between spaces");
        row("too few lines", "short", c1 + QStringLiteral(" [shape]"), u"2 text lines before the note; 8 to 10 wanted");
        row("too few words", "short", c1 + QStringLiteral(" [word count]"), u"6 words; 78 to 86 wanted");
        row("long line", "line-length", c1 + QStringLiteral(", line 1 [line length]"),
            u"68 characters; a text line has 32 to 62");
        row("short last line", "line-length", c1 + QStringLiteral(", line 2 [line length]"),
            u"5 characters; a last line has 6 to 62");
        row("line counts differ", "line-count", e1 + QStringLiteral(" [shape]"),
            u"3 text lines; the correct text has 2");
        row("break at another word", "line-breaks", e1 + QStringLiteral(", line 1 [line breaks]"), u"after «тихо.»");
        row("too few edits", "short", e1 + QStringLiteral(" [edits]"), u"1 character edits; at least 15");
        row("too few differing words", "short", e1 + QStringLiteral(" [differing words]"),
            u"1 words of the correct text differ");
        row("too few kinds", "short", e1 + QStringLiteral(" [kinds]"), u"1 kinds of mistake; at least 4");
        row("line without a mistake", "short", e1 + QStringLiteral(", line 2 [spread]"), u"carries no planted mistake");
        row("edit of no allowed kind", "bad-kind", e1 + QStringLiteral(", line 1 [kind]"),
            u"«е» written as «ы» is none of the allowed kinds of mistake, in «сныг» (correct text: «снег»)");
        row("word dropped", "word-dropped", e1 + QStringLiteral(", line 2 [word added or dropped]"),
            u"a word is dropped");
        row("mark added", "mark-added", e1 + QStringLiteral(", line 1 [mark added]"), u"«,» added");
        row("letter capitalised", "capitalised", e1 + QStringLiteral(", line 2 [capitalised]"), u"never capitalises");
        row("sentence start small", "sentence-start", e1 + QStringLiteral(", line 2 [kind]"),
            u"the first word of a sentence keeps its capital");
        row("plain words joined", "join", e1 + QStringLiteral(", line 1 [join]"), u"between «снег» and «идёт»");
        row("no prefix set apart", "split", e1 + QStringLiteral(", line 2 [split]"), u"after «ти» in «тихо»");
        row("unknown word", "spelling", c1 + QStringLiteral(", line 1 [spelling]"),
            u"«снек» is not in the ru_RU dictionary");
        row("malformed word list", "word-list", QStringLiteral("wordlist.txt, line 2 [word list]"),
            u"is not of the form");
        row("unused listed word", "word-list", QStringLiteral("wordlist.txt, line 3 [word list]"),
            u"«Мурзик» is used by no correct text");
        row("shared sentence", "shared",
            QStringLiteral("dictation 02, correct text (02.correct.txt), line 1 [shared sentence]"),
            u"also stands in dictation 01, line 1");
        row("gap in the numbering", "gap", QStringLiteral("catalogue [numbering]"),
            u"dictation 02 is missing: the numbering jumps to 03");
        row("entry count", "gap", QStringLiteral("catalogue [entry count]"),
            u"2 dictations in data/; the catalogue has 41");
        row("missing side", "missing-side", QStringLiteral("dictation 01, error text (01.error.txt) [file]"),
            u"missing");
        row("bad UTF-8", "bad-utf8", c1 + QStringLiteral(", line 2 [file]"), u"not valid UTF-8");
        row("kind absent from the catalogue", "short", QStringLiteral("catalogue [kinds in catalogue]"),
            u"no dictation plants «пропущен ъ»");
        row("few unstressed vowels", "short", QStringLiteral("catalogue [unstressed vowels]"), u"0 of 1 edits (0 %)");
        row("unstressed vowels under 45 %", "unstressed-share", QStringLiteral("catalogue [unstressed vowels]"),
            u"3 of 7 edits (42 %)");
        const QString m1 = QStringLiteral("dictation 01, mistakes (01.mistakes.txt)");
        row("no mistakes file", "mistakes-missing", m1 + QStringLiteral(" [annotation]"),
            u"01.mistakes.txt is missing: each of the 21 planted mistakes");
        row("edit without its line", "annotations", e1 + QStringLiteral(", line 1 [annotation]"),
            u"«дваре» for «дворе» (безударная гласная) has no line in 01.mistakes.txt");
        row("line without its edit", "annotations", m1 + QStringLiteral(", line 7 [annotation]"),
            u"«лает | лает» names no planted mistake");
        row("unknown rule", "annotations", m1 + QStringLiteral(", line 3 [rule name]"),
            u"«катаимся | катаемся | безударная гласная»: no such rule");
        row("vowel rule on a comma", "annotations", m1 + QStringLiteral(", line 9 [rule fit]"),
            u"the mistake is «пропущена запятая»");
        row("check word missing", "annotations", m1 + QStringLiteral(", line 14 [check word]"),
            u"«варешки | варежки | парная согласная»: the rule needs a check word");
        row("check word without the vowel under stress", "annotations", m1 + QStringLiteral(", line 12 [check word]"),
            u"must carry «о» under stress, and «зовёт» does not");
        row("check word with its stress marked", "annotations", m1 + QStringLiteral(", line 15 [check word]"),
            u"must carry «о» under stress, and «окна́» does not");
        row("check word where the consonant is not heard", "paired-check",
            m1 + QStringLiteral(", line 14 [check word]"), u"must let «ж» be heard clearly");
        row("vowel planted on a stressed vowel", "stressed", e1 + QStringLiteral(", line 6 [stressed vowel]"),
            u"«о» is the stressed vowel of «мо́крые» (espeak-ng: ");
        row("stressed vowel of a one-word line", "stressed", e1 + QStringLiteral(", line 7 [stressed vowel]"),
            u"«е» is the stressed vowel of «не́бе»");
        row("unused stress line", "stress-list", QStringLiteral("stress.txt, line 4 [stress list]"),
            u"«за горами» stands in no correct text");
        row("ё as е twice", "yo-twice", e1 + QStringLiteral(", line 7 [ё as е]"),
            u"«звезды.» for «звёзды.» writes ё as е a second time (the first on line 6)");
        row("н/нн in an adjective suffix", "double-n", e1 + QStringLiteral(", line 6 [н/нн]"),
            u"«шерстянные» for «шерстяные»");
        row("! as . in a statement", "end-mark", e1 + QStringLiteral(", line 9 [end mark]"),
            u"«варотами.» for «воротами!»: «Завтра мы снова");
        row("misspelt word in a third passage", "same-mistake",
            QStringLiteral("dictation 03, error text (03.error.txt), line 1 [same mistake]"),
            u"«солнце» also stands in dictations 01, 02");
        row("name in a third passage", "same-name",
            QStringLiteral("dictation 03, error text (03.error.txt), line 1 [same name]"),
            u"«Мурка» also stands in dictations 01, 02");
        row("name opening a sentence", "same-name",
            QStringLiteral("dictation 03, error text (03.error.txt), line 1 [same name]"),
            u"«Катя» also stands in dictations 01, 02");
        row("core topic in too few passages", "same-mistake", QStringLiteral("catalogue [core topics]"),
            u"«разделительный ъ» is trained in 0 passages");
        row("no quotation marks", "short", QStringLiteral("catalogue [quotation marks]"),
            u"no passage uses quotation marks");
        row("no dash", "short", QStringLiteral("catalogue [dash]"), u"no passage uses a dash");
    }

    // Faults the rules must not find: the place each row names is free of
    // the rule's fault, though the fixture may hold others.
    void noFault_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("what");

        const QString e1 = QStringLiteral("dictation 01, error text (01.error.txt)");
        const QString m1 = QStringLiteral("dictation 01, mistakes (01.mistakes.txt)");
        auto row = [](const char* name, const char* fixture, const QString& where, const char16_t* what) {
            QTest::newRow(name) << QString::fromLatin1(fixture) << where << QString::fromUtf16(what);
        };
        row("stress given by the list", "stress-list", e1, u"[stressed vowel]");
        row("comma and vowel of one word in either order", "one-word-two-lines", m1, u"");
        row("! as . where the sentence exclaims", "end-mark", e1 + QStringLiteral(", line 4 "), u"[end mark]");
        row("a word in two passages", "same-mistake", QStringLiteral("dictation 02"), u"[same mistake]");
        row("core topic in three passages", "same-mistake", QStringLiteral("catalogue [core topics]"),
            u"«непроизносимая согласная»");
    }

    void noFault()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, where);
        QFETCH(QString, what);
        const TContentFolder folder = ReadContentFolder(Fixture(fixture));
        for (const TFault& fault : CheckFolder(folder, *Spelling, *Stress)) {
            const QString text = fault.ToString();
            QVERIFY2(!(text.startsWith(where) && text.contains(what)), qPrintable(text));
        }
    }

    // Which rule may name which edit: the kinds a rule fits and the place
    // in the word some rules ask for.
    void ruleFit_data()
    {
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("misfit"); // part of the reason; empty: the rule fits

        auto row = [](const char* name, const char16_t* correct, const char16_t* error, const char16_t* rule,
                      const char* misfit) {
            QTest::newRow(name) << QString::fromUtf16(correct) << QString::fromUtf16(error) << QString::fromUtf16(rule)
                                << QString::fromUtf8(misfit);
        };
        const char16_t* root = u"безударная гласная в корне, проверяемая ударением";
        row("root vowel", u"Вода течёт.", u"Вада течёт.", root, "");
        row("root vowel rule on a comma", u"Снег, лёд.", u"Снег лёд.", root, "names only");
        row("comma rule on a letter", u"Вода течёт.", u"Вада течёт.", u"запятая при однородных членах", "names only");
        row("homogeneous comma", u"Снег, лёд.", u"Снег лёд.", u"запятая при однородных членах", "");
        row("compound comma", u"Снег, лёд.", u"Снег лёд.", u"запятая в сложном предложении", "");
        row("vowel of a prefix", u"Мы подошли.", u"Мы падошли.", u"приставка", "");
        row("consonant of a prefix", u"Мы подходим.", u"Мы потходим.", u"приставка", "");
        row("prefix set apart", u"Мы подошли.", u"Мы под ошли.", u"приставка", "");
        row("prefix rule away from the start", u"Он бегает.", u"Он бегаит.", u"приставка", "not in a prefix");
        row("verb ending", u"Он бегает.", u"Он бегаит.", u"безударное личное окончание глагола", "");
        row("verb ending before -ся", u"Мы катаемся.", u"Мы катаимся.", u"безударное личное окончание глагола", "");
        row("noun ending at the start", u"Деревья спят.", u"Диревья спят.",
            u"безударное окончание имени существительного", "not in the ending");
        row("-ться", u"Мы будем купаться.", u"Мы будем купатся.", u"-тся и -ться", "");
        row("-тся", u"Он умоется.", u"Он умоеться.", u"-тся и -ться", "");
        row("-ться named as a sibilant", u"Мы будем купаться.", u"Мы будем купатся.", u"ь после шипящих",
            "does not follow");
        row("ь after ч", u"Пришёл врач.", u"Пришёл врачь.", u"ь после шипящих", "");
        row("ь after ч named as -ться", u"Пришёл врач.", u"Пришёл врачь.", u"-тся и -ться", "not in -ться");
        row("ь after ш dropped", u"Это мышь.", u"Это мыш.", u"ь после шипящих", "");
        row("soft sign", u"Он маленький.", u"Он маленкий.", u"ь — показатель мягкости", "");
        row("separating ь named as softness", u"Мои друзья.", u"Мои друзя.", u"ь — показатель мягкости",
            "not a mark of softness");
        row("separating ь", u"Мои друзья.", u"Мои друзя.", u"разделительный ь", "");
        row("separating ь where it does not separate", u"Он маленький.", u"Он маленкий.", u"разделительный ь",
            "before е, ё, ю, я, и");
        row("ь for и", u"Соловьи поют.", u"Соловьь поют.", u"разделительный ь", "");
        row("ъ", u"Подъезд тут.", u"Подезд тут.", u"разделительный ъ", "");
        row("paired consonant", u"Мороз крепчал.", u"Морос крепчал.", u"парная согласная", "");
        row("paired consonant rule on a vowel", u"Вода течёт.", u"Вада течёт.", u"парная согласная", "names only");
        row("dictionary word", u"Мы видим собаку.", u"Мы видим сабаку.", u"словарное слово", "");
        row("dictionary word rule on a join", u"Мы на горке.", u"Мы нагорке.", u"словарное слово", "names only");
        row("preposition", u"Мы на горке.", u"Мы нагорке.", u"предлог со словом", "");
        row("не", u"Он не спит.", u"Он неспит.", u"не с глаголом", "");
        row("ё", u"Ёжик нашёл гриб.", u"Ёжик нашел гриб.", u"буква ё", "");
        row("end mark", u"Ура!", u"Ура.", u"знак в конце предложения", "");
        row("name", u"Щенок Тузик спит.", u"Щенок тузик спит.", u"заглавная буква в именах собственных", "");
    }

    void ruleFit()
    {
        QFETCH(QString, correct);
        QFETCH(QString, error);
        QFETCH(QString, rule);
        QFETCH(QString, misfit);
        const TComparison cmp = Compare({correct}, {error});
        QCOMPARE(cmp.Edits.size(), 1);
        const TMistakeRule* found = FindMistakeRule(rule);
        QVERIFY(found != nullptr);
        const QString reason = Misfit(*found, cmp.Edits.first(), PlaceOf(cmp.Edits.first(), cmp.Correct.Text));
        if (misfit.isEmpty())
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
        else
            QVERIFY2(reason.contains(misfit), qPrintable(reason));
    }

    // The stressed vowel as espeak-ng's reading lays onto the letters,
    // counted among the word's vowels from 0.
    void stress_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("vowel");
        auto row = [](const char* name, const char16_t* word, int vowel) {
            QTest::newRow(name) << QString::fromUtf16(word) << vowel;
        };
        row("last vowel", u"молоко", 2);
        row("middle vowel", u"собака", 1);
        row("first vowel", u"пятнышко", 0);
        row("ё", u"берёзка", 1);
        row("ё opening the word", u"ёжик", 0);
        row("one vowel", u"стол", 0);
        row("capital letter", u"Дорогу", 1);
        row("soft sign is no vowel", u"зорьку", 0);
        row("clitic with only a secondary mark", u"буду", 0);
        row("no vowel", u"в", -1);
    }

    void stress()
    {
        QFETCH(QString, word);
        QFETCH(int, vowel);
        QCOMPARE(Stress->StressedVowel(word), vowel);
    }

    void fixture()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, where);
        QFETCH(QString, what);
        const TContentFolder folder = ReadContentFolder(Fixture(fixture));
        const QList<TFault> faults = CheckFolder(folder, *Spelling, *Stress);
        bool found = false;
        for (const TFault& fault : faults) {
            const QString text = fault.ToString();
            found = found || (text.startsWith(where) && text.contains(what));
        }
        QVERIFY2(found, qPrintable(QStringLiteral("expected «%1 ... %2» among\n").arg(where, what) + Report(faults)));
    }
};

QTEST_GUILESS_MAIN(TestContent)
#include "test_content.moc"
