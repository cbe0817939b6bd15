// SPDX-License-Identifier: MIT
// The content rules over fixtures: tiny broken dictations, each showing one
// fault with the message that names where it is, and the places a rule
// must leave alone, the rules of the catalogue's balance among them.

#include "content_checks.h"
#include "data_folder.h"
#include "fault_report.h"
#include "language_tools.h"

#include <QTest>

#include <memory>

namespace {

// Runs the content rules over small fixture folders and checks the text of the faults they report.
// The rows of fixture_data feed fixture, which wants at least one fault that starts with `where`
// and contains `what`; the rows of noFault_data feed noFault, which wants no such fault. Both go
// through Check, which reads the folder anew and passes it on with the spelling and stress tools
// that initTestCase sets up once. Matching is by text, so a reworded message, or a line moved
// within a fixture, needs its rows changed too.
QString Fixture(const QString& name) { return QStringLiteral(ORFELKA_CONTENT_FIXTURES "/") + name; }

} // namespace

// Tools is shared by the tests and reached without a null check, so it must be built in
// initTestCase before a test calls Check.
class TestContentRules : public QObject {
    Q_OBJECT

    std::unique_ptr<TLanguageTools> Tools;

    // Gives back the faults of the whole folder, not only the one a fixture was made for. Callers
    // have to pick out what they want to judge.
    QList<TFault> Check(const QString& fixture) const
    {
        return CheckFolder(ReadContentFolder(Fixture(fixture)), Tools->Spelling, Tools->Stress);
    }

private slots:
    // Qt Test calls this before the other tests and skips them when it fails, so tools that did
    // not load give one clear message instead of a failure in each row.
    void initTestCase()
    {
        Tools = std::make_unique<TLanguageTools>();
        QVERIFY2(Tools->Problem().isEmpty(), qPrintable(Tools->Problem()));
    }

    // The good fixture passes every rule of a dictation; it is the base the
    // broken ones depart from.
    void goodFixturePasses()
    {
        QList<TFault> faults;
        for (const TFault& fault : Check(QStringLiteral("good"))) {
            // Faults with dictation number 0 are passed over unless they concern the word list, so
            // this test judges the dictation itself and not the demands made of a whole catalogue.
            // The rows of noFault_data look at some of those for the same fixture.
            if (fault.Dictation != 0 || fault.List == EList::WordList)
                faults.append(fault);
        }
        // The faults are gathered first, so a failure reports them together rather than the first
        // one alone.
        QVERIFY2(faults.isEmpty(), qPrintable(FaultReport(faults)));
    }

    // A word the list gives is no spelling fault.
    void listedWordsAreAccepted()
    {
        const TContentFolder folder = ReadContentFolder(Fixture(QStringLiteral("word-list")));
        QCOMPARE(folder.WordList.size(), 2);
        // Only spelling faults fail here, because this fixture is known to cause others, such as
        // the unused word «Мурзик».
        for (const TFault& fault : CheckFolder(folder, Tools->Spelling, Tools->Stress))
            QVERIFY2(fault.Rule != QLatin1String("spelling"), qPrintable(fault.ToString()));
    }

    // Each row names a fixture folder, the start of the wanted message and a part of its detail.
    // Several rows may share a folder, since one small text can break many rules at once. Qt Test
    // pairs this function with fixture() by the "_data" suffix, so the two must be renamed
    // together.
    void fixture_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("where"); // the start of the fault's message
        QTest::addColumn<QString>("what");  // a part of its detail

        // Rows append the line number and the rule's name in square brackets to these beginnings,
        // so `where` fixes both the place and the rule.
        const QString c1 = QStringLiteral("dictation 01, correct text (01.correct.txt)");
        const QString e1 = QStringLiteral("dictation 01, error text (01.error.txt)");
        auto row = [](const char* name, const char* fixture, const QString& where, const char16_t* what) {
            QTest::newRow(name) << QString::fromLatin1(fixture) << where << QString::fromUtf16(what);
        };
        row("note count", "note-count", c1 + QStringLiteral(", line 3 [note]"),
            u"the note says 5 words, the text has 6");
        // After 6 the plural is «слов», so a note can give the right number and still be wrong.
        row("note plural", "note-plural", c1 + QStringLiteral(", line 3 [note]"), u"wrong plural «(6 слово)»");
        row("note missing", "note-missing", c1 + QStringLiteral(", line 2 [note]"),
            u"the last line must be the note «(6 слов)»");
        // The full stop after the closing bracket is the whole fault: the note must have the exact
        // shape «(6 слов)».
        row("note shape", "note-shape", c1 + QStringLiteral(", line 3 [note]"), u"found «(6 слов).»");
        row("note on the error side", "error-note", e1 + QStringLiteral(", line 3 [note]"),
            u"the error text carries no note");
        row("empty line", "empty-line", c1 + QStringLiteral(", line 4 [empty line]"), u"no empty lines");
        row("trailing space", "spaces", e1 + QStringLiteral(", line 1 [spaces]"), u"ends with a space");
        row("doubled space", "spaces", c1 + QStringLiteral(", line 2 [spaces]"), u"two spaces in a row");
        // Latin «a» looks the same as Cyrillic «а», so the message has to give the code point and
        // the column for the letter to be found.
        row("Latin letter", "characters", e1 + QStringLiteral(", line 1 [characters]"), u"«a» (U+0061) at column 4");
        row("capital Ё", "characters", c1 + QStringLiteral(", line 1 [characters]"), u"never a capital Ё");
        row("digit in a text line", "characters", c1 + QStringLiteral(", line 2 [characters]"), u"«5» (U+0035)");
        row("em dash", "characters", c1 + QStringLiteral(", line 2 [characters]"), u"hyphen-minus between spaces");
        row("hyphen inside a word", "characters", c1 + QStringLiteral(", line 1 [characters]"), u"only between spaces");
        // A fixture of two lines breaks the size rules as well. Rows made for other rules still
        // pass, because fixture() looks for one fault and ignores the rest.
        row("too few lines", "short", c1 + QStringLiteral(" [shape]"), u"2 text lines before the note; 8 to 10 wanted");
        row("too few words", "short", c1 + QStringLiteral(" [word count]"), u"6 words; 78 to 86 wanted");
        row("long line", "line-length", c1 + QStringLiteral(", line 1 [line length]"),
            u"68 characters; a text line has 32 to 62");
        // The last line has a lower limit of its own, 6 characters instead of 32, and 5 is just
        // below it. The upper limit of 62 is the same for both.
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
        // This fault is reported under [kind] and has no rule name of its own, in line with the
        // "kind" rejection that TestComparison expects for a sentence start written small.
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
        // A repeated sentence is reported at the later dictation, and the message points back to
        // the earlier one.
        row("shared sentence", "shared",
            QStringLiteral("dictation 02, correct text (02.correct.txt), line 1 [shared sentence]"),
            u"also stands in dictation 01, line 1");
        // One fixture gives two separate faults: the jump from 01 to 03 here, and the count of 2
        // dictations against 41 in the next row.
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
        // Shares are shown cut down to a whole number: 3 of 7 is 42.86 %, printed as 42 %, which
        // is under the wanted 45 %.
        row("unstressed vowels under 45 %", "unstressed-share", QStringLiteral("catalogue [unstressed vowels]"),
            u"3 of 7 edits (42 %)");
        const QString m1 = QStringLiteral("dictation 01, mistakes (01.mistakes.txt)");
        row("no mistakes file", "mistakes-missing", m1 + QStringLiteral(" [annotation]"),
            u"01.mistakes.txt is missing: each of the 21 planted mistakes");
        // Edits and annotation lines are matched both ways. An edit without a line is reported at
        // its place in the error text; a line without an edit, as in the next row, at its place in
        // the mistakes file.
        row("edit without its line", "annotations", e1 + QStringLiteral(", line 1 [annotation]"),
            u"«дваре» for «дворе» (безударная гласная) has no line in 01.mistakes.txt");
        row("line without its edit", "annotations", m1 + QStringLiteral(", line 7 [annotation]"),
            u"«лает | лает» names no planted mistake");
        // The third field must be the name of a rule. «безударная гласная» also stands in brackets
        // in the message of the row for an edit without its line, but it is not accepted as a rule
        // here.
        row("unknown rule", "annotations", m1 + QStringLiteral(", line 3 [rule name]"),
            u"«катаимся | катаемся | безударная гласная»: no such rule");
        row("vowel rule on a comma", "annotations", m1 + QStringLiteral(", line 9 [rule fit]"),
            u"the mistake is «пропущена запятая»");
        row("check word missing", "annotations", m1 + QStringLiteral(", line 14 [check word]"),
            u"«варешки | варежки | парная согласная»: the rule needs a check word");
        // In «зовёт» the stress falls on «ё», so its «о» is unstressed and proves nothing about
        // the vowel. In the row with «окна́» the mark puts the stress on «а», with the same
        // result.
        row("check word without the vowel under stress", "annotations", m1 + QStringLiteral(", line 12 [check word]"),
            u"must carry «о» under stress, and «зовёт» does not");
        row("check word with its stress marked", "annotations", m1 + QStringLiteral(", line 15 [check word]"),
            u"must carry «о» under stress, and «окна́» does not");
        row("check word where the consonant is not heard", "paired-check",
            m1 + QStringLiteral(", line 14 [check word]"), u"must let «ж» be heard clearly");
        // The expected text stops right after "espeak-ng: ", so the row does not depend on what
        // follows from the stress tool.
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
        // A word may be misspelt in two passages. The third one, 03, gets the fault and lists the
        // two before it; noFault_data checks that 02 stays free of it.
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
        const QString m2 = QStringLiteral("dictation 02, mistakes (02.mistakes.txt)");
        const QString m3 = QStringLiteral("dictation 03, mistakes (03.mistakes.txt)");
        const QString m4 = QStringLiteral("dictation 04, mistakes (04.mistakes.txt)");
        // The 14 edits of this fixture divide into 7 prefixes (3 in 01 and 4 in 02), 6 personal
        // endings and 1 case ending. The rows below are worked out from these counts, so one edit
        // more or less in the fixture changes many of them.
        row("prefixes over 10 %", "balance", QStringLiteral("catalogue [prefix share]"),
            u"«приставка» names 7 of 14 (50 %) edits; at most 10 % wanted, in 2 passages: 01 (3), 02 (4)");
        row("four prefixes in a passage", "balance", m2 + QStringLiteral(" [prefixes in a passage]"),
            u"4 prefix mistakes; at most 3 in one passage");
        row("case endings under 12 %", "balance", QStringLiteral("catalogue [case endings]"),
            u"are 1 of 14 (7 %) edits; at least 12 % wanted, in 1 passage: 04");
        // The same rule can report twice: once for the share of edits, 1 of 14, and once for the
        // number of passages, 1 where 15 are wanted.
        row("case endings in too few passages", "balance", QStringLiteral("catalogue [case endings]"),
            u"stand in 1 passage: 04; in at least 15 wanted");
        // This row needs another fixture, because in "balance" personal endings are 6 of 14 edits,
        // far above 6 %.
        row("personal endings under 6 %", "same-mistake", QStringLiteral("catalogue [personal endings]"),
            u"are 0 of 3 (0 %) edits; at least 6 % wanted");
        row("personal endings in too few passages", "balance", QStringLiteral("catalogue [personal endings]"),
            u"stand in 2 passages: 03 (4), 04 (2); in at least 12 wanted");
        // Of the 6 personal endings, 1 is of the second conjugation and 3 are of the first (2 in
        // 03, 1 in 04). The other 2 lack an infinitive, as two of the next rows show, but still
        // count in the 6: 1 of 6 is printed as 16 %.
        row("second conjugation under a third", "balance", QStringLiteral("catalogue [second conjugation]"),
            u"1 of 6 (16 %) personal endings are of the second conjugation; at least 1/3 wanted; second in 1 "
            u"passage: 03, first in 2 passages: 03 (2), 04");
        row("conjugation not given", "balance", m3 + QStringLiteral(", line 4 [conjugation]"),
            u"«слушаит. | слушает.»: give the verb's infinitive as the check word");
        row("infinitive of the other conjugation", "balance", m4 + QStringLiteral(", line 1 [conjugation]"),
            u"«гонять» is of the I conjugation, but «гонит» is written with the ending of the II");
        row("personal ending checked by no infinitive", "balance", m4 + QStringLiteral(", line 2 [check word]"),
            u"the check word of a personal ending is the verb's infinitive");
        // The message lists the topics that outweigh the root vowel with their counts, 6, 1 and 7,
        // which add up to the 14 edits of the fixture.
        row("root vowel not the largest topic", "balance", QStringLiteral("catalogue [largest topic]"),
            u"names 0 edits, and «безударное личное окончание глагола» (6), «безударное окончание имени "
            u"существительного» (1), «приставка» (7)");
        row("lemma misspelt in a third passage", "same-lemma",
            QStringLiteral("dictation 03, error text (03.error.txt), line 1 [same lemma]"),
            u"the lemma «холодный» also stands in dictations 01, 02; at most 2 passages may hold it");
        // Check words have a looser limit than lemmas: three passages may share one, so the fault
        // first appears in the fourth.
        row("check word in a fourth passage", "same-check-word",
            QStringLiteral("dictation 04, mistakes (04.mistakes.txt), line 1 [same check word]"),
            u"the check word «лес» also stands in dictations 01, 02, 03; at most 3 passages may hold it");
        const QString checks = m1 + QStringLiteral(", line %1 [case-ending check]");
        row("case ending without its check", "case-checks", checks.arg(1), u"the row needs its check");
        row("declension misspelt", "case-checks", checks.arg(2), u"«2 скл.» is no declension");
        row("case misspelt", "case-checks", checks.arg(3), u"«П.п.» is no case");
        row("helper word without +", "case-checks", checks.arg(4), u"the helper word «земле» carries no +");
        // The + in a helper word marks its stress and is shown as an accent in the message. In
        // «зе́мле» it stands in the root, so the word does not show how its ending sounds.
        row("+ outside the helper's ending", "case-checks", checks.arg(5),
            u"the + of «зе́мле» does not stand in its ending");
        row("helper ending that differs", "case-checks", checks.arg(6), u"«листья» does not end as «столы́» (-ы)");
        // The helper must be in the same case as the checked word: «земли́» ends in a stressed
        // «-и», while 1-е скл., П. п. asks for «-е».
        row("helper ending of another case", "case-checks", checks.arg(11),
            u"«-и» of «земли́» is no stressed ending of 1-е скл., П. п. (-е)");
        row("noun check without its helper", "case-checks", checks.arg(12), u"the check is not of the form");
        row("noun check without the word", "case-checks", checks.arg(16), u"«у степи» does not hold «лошади»");
        row("adjective without a question", "case-checks", checks.arg(8), u"a form of «какой» in parentheses");
        // The question has to sound like the adjective's ending. «какой?» allows only the four
        // endings listed, and «синем» has none of them.
        row("question of another ending", "case-checks", checks.arg(9),
            u"«синем» does not end as «(какой?)» asks: -ой, -ый, -ий, -ей");
        row("-ого, -его with another text", "case-checks", checks.arg(10),
            u"the check of -ого, -его is «слышится [в], пишется г», exactly");
        row("helper word of a noun ending in a fourth passage", "same-check-word",
            QStringLiteral("dictation 04, mistakes (04.mistakes.txt), line 2 [same check word]"),
            u"the check word «земле» also stands in dictations 01, 02, 03");
    }

    // Faults the rules must not find: the place each row names is free of
    // the rule's fault, though the fixture may hold others.
    void noFault_data()
    {
        // Same columns as in fixture_data, but read the other way round: a fault that fits both
        // texts fails the row.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("what");

        const QString e1 = QStringLiteral("dictation 01, error text (01.error.txt)");
        const QString m1 = QStringLiteral("dictation 01, mistakes (01.mistakes.txt)");
        const QString m3 = QStringLiteral("dictation 03, mistakes (03.mistakes.txt)");
        auto row = [](const char* name, const char* fixture, const QString& where, const char16_t* what) {
            QTest::newRow(name) << QString::fromLatin1(fixture) << where << QString::fromUtf16(what);
        };
        row("stress given by the list", "stress-list", e1, u"[stressed vowel]");
        // The fixture "short" does cause faults of this rule, as the row for «пропущен ъ» shows,
        // so this row proves that «ь вместо и» is left out of the demand.
        row("ь for и not asked of the catalogue", "short", QStringLiteral("catalogue [kinds in catalogue]"),
            u"«ь вместо и»");
        row("ё and о after a sibilant not asked of the catalogue", "short",
            QStringLiteral("catalogue [kinds in catalogue]"), u"«о или ё после шипящих»");
        // An empty `what` is contained in any text, so here any fault at all in the mistakes file
        // of dictation 01 fails the row.
        row("comma and vowel of one word in either order", "one-word-two-lines", m1, u"");
        row("! as . where the sentence exclaims", "end-mark", e1 + QStringLiteral(", line 4 "), u"[end mark]");
        row("a word in two passages", "same-mistake", QStringLiteral("dictation 02"), u"[same mistake]");
        row("core topic in three passages", "same-mistake", QStringLiteral("catalogue [core topics]"),
            u"«непроизносимая согласная»");
        // Dictation 01 plants exactly 3 prefix mistakes, the most one passage may hold; the fault
        // for 4 is expected in 02.
        row("three prefixes in a passage", "balance", QStringLiteral("dictation 01"), u"[prefixes in a passage]");
        row("prefixes at 10 % or less", "good", QStringLiteral("catalogue"), u"[prefix share]");
        row("root vowel the largest topic", "good", QStringLiteral("catalogue"), u"[largest topic]");
        // Without square brackets the word also matches messages of other rules that speak of a
        // conjugation, which makes this row stricter than one that names the rule.
        row("conjugation given by the infinitive", "balance", m3 + QStringLiteral(", line 3"), u"conjugation");
        row("a lemma in two passages", "same-lemma", QStringLiteral("dictation 02"), u"[same lemma]");
        // Dictation 03 of this fixture does get a fault for the lemma «холодный», so these rows
        // name the single lemma that must not be counted instead of the whole rule.
        row("joined preposition left out of the lemmas", "same-lemma", QStringLiteral("dictation 03"),
            u"the lemma «в»");
        row("joined не left out of the lemmas", "same-lemma", QStringLiteral("dictation 03"), u"the lemma «спать»");
        row("name left out of the lemmas", "same-lemma", QStringLiteral("dictation 03"), u"the lemma «мурка»");
        row("a check word in three passages", "same-check-word", QStringLiteral("dictation 03"), u"[same check word]");
        const QString checks = m1 + QStringLiteral(", line %1 [case-ending check]");
        row("helper word with ё", "case-checks", checks.arg(7), u"");
        row("plural helper word", "case-checks", checks.arg(13), u"");
        row("adjective with its question", "case-checks", checks.arg(14), u"");
        row("the check of -ого, -его", "case-checks", checks.arg(15), u"");
        // The check of -ого, -его has one fixed text, so it repeats wherever such an ending is
        // planted. The limit of three passages must not apply to it, even in a fourth.
        row("the check of -ого, -его in every passage", "same-check-word",
            QStringLiteral("dictation 04, mistakes (04.mistakes.txt), line 3"), u"[same check word]");
    }

    // A row whose texts no longer fit the messages passes without notice here, unlike in
    // fixture(). After rewording a message, go through the rows of noFault_data by hand.
    void noFault()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, where);
        QFETCH(QString, what);
        for (const TFault& fault : Check(fixture)) {
            const QString text = fault.ToString();
            QVERIFY2(!(text.startsWith(where) && text.contains(what)), qPrintable(text));
        }
    }

    void fixture()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, where);
        QFETCH(QString, what);
        const QList<TFault> faults = Check(fixture);
        bool found = false;
        for (const TFault& fault : faults) {
            const QString text = fault.ToString();
            // Both texts must fit the same fault; a place from one message and a detail from
            // another do not count. Once found, the result stays true for the rest of the loop.
            found = found || (text.startsWith(where) && text.contains(what));
        }
        // On failure the message shows the two wanted texts and then the faults that were
        // reported, so a changed wording or line number can be read off directly.
        QVERIFY2(found,
                 qPrintable(QStringLiteral("expected «%1 ... %2» among\n").arg(where, what) + FaultReport(faults)));
    }
};

// The rules need no window, so a QCoreApplication is enough here too.
QTEST_GUILESS_MAIN(TestContentRules)
#include "test_content_rules.moc"
