// SPDX-License-Identifier: MIT
// The annotations of NN.mistakes.txt: every edit has its line and every line
// its edit, in text order; each line names a rule that fits its edit, with
// the check word the rule needs and that checks what it should; every
// case-ending row carries the check the school teaches for it.

#include "case_check.h"
#include "registry.h"
#include "text.h"
#include "verbs.h"
#include "word_lists.h"

#include <QHash>

#include <algorithm>

namespace {

// Lets a check word with ё under stress vouch for a root written with е. Only the lower-case
// letter is folded, so a capital has to be lowered before the call.
QChar YoAsYe(QChar c) { return c == u'ё' ? QChar(u'е') : c; }

// The fit of one line to its edit: the rule's name, kind and place, then
// its check word.
void CheckLine(const TAnalysedEntry& entry, const TCheckContext& context, const TMistakeNote& note, const TEdit& edit,
               QList<TFault>& faults)
{
    // Ties each fault of the row to the same dictation and line and quotes the row in front of the
    // detail. The parameter `rule` is the name of the failed check, not the rule the row itself
    // names.
    auto add = [&](const QString& rule, const QString& detail) {
        faults.append({entry.Number(), ESide::Mistakes, note.Line, rule,
                       QStringLiteral("«%1 | %2 | %3»: %4").arg(note.Written, note.Right, note.Rule, detail)});
    };
    const TMistakeRule* rule = FindMistakeRule(note.Rule);
    if (rule == nullptr) {
        add(QStringLiteral("rule name"), QStringLiteral("no such rule; the rules are listed in docs/writing.md"));
        return;
    }
    // The place is taken in the correct text, not the written one, so its index counts letters of
    // the right word; the conjugation test below relies on that to cut off the rest of the ending.
    const TEditPlace place = PlaceOf(edit, entry.Comparison.Correct.Text);
    const QString misfit = Misfit(*rule, edit, place);
    if (!misfit.isEmpty()) {
        add(QStringLiteral("rule fit"), misfit);
        // A rule that doesn't fit makes its check word meaningless, so the row gets this one fault
        // and the check word isn't judged.
        return;
    }
    if (note.CheckWord.isEmpty()) {
        if (rule->NeedsCheckWord)
            add(QStringLiteral("check word"), QStringLiteral("the rule needs a check word"));
        // An empty check word ends the work whether or not the rule needs one, so the branches
        // below can take it that something was written there.
        return;
    }
    const QList<TStressedWord>& words = note.CheckWords;
    if (rule->Name == RootVowelRule()) {
        // Lowered first because YoAsYe folds only a small ё; the vowels of the check words go
        // through the same folding before they are compared.
        const QChar vowel = YoAsYe(edit.Correct.toLower());
        QStringList readings;
        // One word that shows the vowel under stress is enough. With «реками» as the right word
        // and «р+еки» as the check, the marked vowel is number 0, «е», which equals the planted
        // letter, and the row passes.
        for (const TStressedWord& word : words) {
            // A stress marked by hand wins over the one looked up, so a + can settle a word whose
            // stress is read wrongly or not at all. Vowels are numbered from 0, and a negative
            // number means the stress is unknown.
            const int stressed = word.Vowel >= 0 ? word.Vowel : context.Stress.StressedVowel(word.Word);
            if (stressed >= 0 && YoAsYe(NthVowel(word.Word, stressed)) == vowel)
                return;
            // Collects how each failing word was read, so the message shows which stress was
            // assumed and the row's writer can see whether a + is needed.
            readings.append(stressed >= 0 ? WithStressMark(word.Word, stressed)
                                          : word.Word + QStringLiteral(" (stress unknown)"));
        }
        add(QStringLiteral("check word"),
            QStringLiteral("the check word must carry «%1» under stress, and «%2» does not (stress as espeak-ng reads "
                           "it, or as marked with + before the vowel: р+еки)")
                .arg(QString(vowel), readings.join(QStringLiteral(", "))));
    } else if (rule->Name == PairedConsonantRule() && edit.Op == TEdit::EOp::Substitute) {
        // Only a substitution gets here, since it alone has a right consonant standing against a
        // wrong one.
        const QChar consonant = edit.Correct.toLower();
        for (const TStressedWord& word : words) {
            // The loop stops one short of the end because a final consonant has no letter after it
            // to make it clear: «дуб» gives nothing for «б», while in «дубы» it stands before «ы»
            // and passes. Besides vowels, л, м, н, р and в count, as a consonant before them keeps
            // its voicing. A word of one letter or none never enters the loop.
            for (qsizetype i = 0; i + 1 < word.Word.size(); ++i) {
                if (word.Word.at(i) == consonant
                    && (IsVowelLetter(word.Word.at(i + 1)) || QStringView(u"лмнрв").contains(word.Word.at(i + 1))))
                    return;
            }
        }
        add(QStringLiteral("check word"),
            QStringLiteral("the check word must let «%1» be heard clearly, before a vowel (дуб — дубы)")
                .arg(QString(consonant)));
    } else if (rule->Topic == ETopic::PersonalEnding) {
        // The infinitive tells the conjugation, and the conjugation the
        // ending's vowel.
        QString infinitive;
        for (const TStressedWord& word : words) {
            // The first infinitive found decides; later ones in the same check are ignored.
            if (infinitive.isEmpty() && IsInfinitive(word.Word))
                infinitive = word.Word;
        }
        if (infinitive.isEmpty()) {
            add(QStringLiteral("check word"),
                QStringLiteral("the check word of a personal ending is the verb's infinitive (ходим — ходить), by "
                               "which the conjugation is known"));
            return;
        }
        const EConjugation verb = ConjugationOf(infinitive);
        // The ending is judged by its right vowel together with the letters after it. For «ходим»
        // with «и» planted at index 3, that is «и» and «м». Other kinds of edit have no vowel to
        // compare and leave the ending Unknown.
        const EConjugation ending = edit.Op == TEdit::EOp::Substitute
            ? ConjugationOfEnding(edit.Correct, place.Word.mid(place.Index + 1))
            : EConjugation::Unknown;
        // An ending that tells no conjugation is let through: having an infinitive is then all
        // that the row must show.
        if (ending != EConjugation::Unknown && ending != verb)
            add(QStringLiteral("conjugation"),
                QStringLiteral("«%1» is of the %2 conjugation, but «%3» is written with the ending of the %4")
                    .arg(infinitive, ConjugationName(verb), note.Right, ConjugationName(ending)));
    }
}

// One line per edit, in text order, none left over.
void CheckAnnotations(const TAnalysedEntry& entry, const TCheckContext& context, QList<TFault>& faults)
{
    const int number = entry.Number();
    const QString file = SideFileName(number, ESide::Mistakes);
    const QList<TEdit>& edits = entry.Comparison.Edits;
    if (!entry.HasMistakes()) {
        faults.append({number, ESide::Mistakes, 0, QStringLiteral("annotation"),
                       QStringLiteral("%1 is missing: each of the %2 planted mistakes needs its line "
                                      "«написано | правильно | правило | проверочное слово»")
                           .arg(file)
                           .arg(edits.size())});
        return;
    }
    const QList<TMistakeNote>& notes = entry.Entry->Mistakes->Notes;
    for (qsizetype i = 0; i < edits.size(); ++i) {
        const TEdit& edit = edits[i];
        // The pairing was made beforehand; here it is only looked up by the edit's index. A null
        // result means that no row was matched to this edit.
        if (const TMistakeNote* note = entry.NoteOf(i)) {
            CheckLine(entry, context, *note, edit, faults);
            continue;
        }
        // There is no row to point at, so the fault is placed at the line of the erroneous text
        // where the mistake stands. An edit without a kind shows its rule's text instead.
        faults.append({number, ESide::Error, edit.ErrorLine, QStringLiteral("annotation"),
                       QStringLiteral("«%1» for «%2» (%3) has no line in %4; add «%1 | %2 | правило» in text order")
                           .arg(edit.Written, edit.Right, edit.Kind ? KindName(*edit.Kind) : edit.Rule, file)});
    }
    // The other half of the pairing: the numbers are indices into the notes, and these rows don't
    // go through CheckLine, having no edit to be fitted to.
    for (const int k : entry.Notes.UnmatchedNotes)
        faults.append({number, ESide::Mistakes, notes[k].Line, QStringLiteral("annotation"),
                       QStringLiteral("«%1 | %2» names no planted mistake: no edit in this place of the text order "
                                      "writes «%2» as «%1» (or the word has fewer edits than lines)")
                           .arg(notes[k].Written, notes[k].Right)});
}

// The endings a helper word may carry under stress, by declension and case
// as a noun row names them: the letters from the stressed vowel to the
// word's end (на земле́, столо́м, конём, в тени́, у реки́, стола́ми).
const QHash<QString, QStringList>& StressedEndings()
{
    // Built once, on the first call. The keys have the form «1-е скл., Д. п.», and NounCheckFault
    // joins its own key the same way, so the separator and the spelling must stay alike in both
    // places.
    static const QHash<QString, QStringList> table = [] {
        QHash<QString, QStringList> t;
        auto set = [&t](const char16_t* declension, const char16_t* grammaticalCase, const QStringList& endings) {
            t.insert(QString::fromUtf16(declension) + QStringLiteral(", ") + QString::fromUtf16(grammaticalCase),
                     endings);
        };
        const QString a = QStringLiteral("а"), ya = QStringLiteral("я"), y = QStringLiteral("ы"),
                      i = QStringLiteral("и"), e = QStringLiteral("е"), u = QStringLiteral("у"),
                      yu = QStringLiteral("ю"), o = QStringLiteral("о"), yo = QStringLiteral("ё");
        set(u"1-е скл.", u"И. п.", {a, ya});
        set(u"1-е скл.", u"Р. п.", {y, i});
        set(u"1-е скл.", u"Д. п.", {e});
        set(u"1-е скл.", u"В. п.", {u, yu});
        set(u"1-е скл.", u"Т. п.",
            {QStringLiteral("ой"), QStringLiteral("ёй"), QStringLiteral("ою"), QStringLiteral("ёю")});
        set(u"1-е скл.", u"П. п.", {e});
        set(u"2-е скл.", u"И. п.", {o, yo});
        set(u"2-е скл.", u"Р. п.", {a, ya});
        set(u"2-е скл.", u"Д. п.", {u, yu});
        set(u"2-е скл.", u"В. п.", {o, yo, a, ya});
        set(u"2-е скл.", u"Т. п.", {QStringLiteral("ом"), QStringLiteral("ём")});
        set(u"2-е скл.", u"П. п.", {e});
        set(u"3-е скл.", u"Р. п.", {i});
        set(u"3-е скл.", u"Д. п.", {i});
        set(u"3-е скл.", u"Т. п.", {yu});
        set(u"3-е скл.", u"П. п.", {i});
        // Shared by two rows because the plural accusative repeats the nominative for inanimate
        // nouns and the genitive for animate ones.
        const QStringList genitive = {QStringLiteral("ов"), QStringLiteral("ёв"), QStringLiteral("ей")};
        set(u"мн. ч.", u"И. п.", {y, i, a, ya});
        set(u"мн. ч.", u"Р. п.", genitive);
        set(u"мн. ч.", u"Д. п.", {QStringLiteral("ам"), QStringLiteral("ям")});
        set(u"мн. ч.", u"В. п.", QStringList{y, i, a, ya} + genitive);
        set(u"мн. ч.", u"Т. п.", {QStringLiteral("ами"), QStringLiteral("ями")});
        set(u"мн. ч.", u"П. п.", {QStringLiteral("ах"), QStringLiteral("ях")});
        // 3-е скл. has no entry for И. п. or В. п., where the noun ends in ь and has no ending
        // vowel to stress; a lookup there yields an empty list.
        return t;
    }();
    return table;
}

const QStringList& Declensions()
{
    // Compared letter for letter with what the row says. A name added or respelled here needs the
    // same change in the keys of StressedEndings, or its rows will find no endings.
    static const QStringList list = {QStringLiteral("1-е скл."), QStringLiteral("2-е скл."), QStringLiteral("3-е скл."),
                                     QStringLiteral("мн. ч.")};
    return list;
}

const QStringList& Cases()
{
    // These spellings are also the second half of the keys in StressedEndings and must agree with
    // them.
    static const QStringList list = {QStringLiteral("И. п."), QStringLiteral("Р. п."), QStringLiteral("Д. п."),
                                     QStringLiteral("В. п."), QStringLiteral("Т. п."), QStringLiteral("П. п.")};
    return list;
}

// The endings of an adjective that each form of «какой» asks for.
const QHash<QString, QStringList>& QuestionEndings()
{
    // The keys are bare question words without the question mark, the form in which
    // AdjectiveQuestion's answer is looked up.
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("каком"), {QStringLiteral("ом"), QStringLiteral("ем")}},
        // The masculine nominative (-ой, -ый, -ий) and the feminine oblique
        // cases (-ой, -ей).
        {QStringLiteral("какой"),
         {QStringLiteral("ой"), QStringLiteral("ый"), QStringLiteral("ий"), QStringLiteral("ей")}},
        {QStringLiteral("какого"), {QStringLiteral("ого"), QStringLiteral("его")}},
        {QStringLiteral("какому"), {QStringLiteral("ому"), QStringLiteral("ему")}},
        {QStringLiteral("каким"), {QStringLiteral("ым"), QStringLiteral("им")}},
        {QStringLiteral("какая"), {QStringLiteral("ая"), QStringLiteral("яя")}},
        {QStringLiteral("какую"), {QStringLiteral("ую"), QStringLiteral("юю")}},
        {QStringLiteral("какое"), {QStringLiteral("ое"), QStringLiteral("ее")}},
        {QStringLiteral("какие"), {QStringLiteral("ые"), QStringLiteral("ие")}},
        {QStringLiteral("каких"), {QStringLiteral("ых"), QStringLiteral("их")}},
        {QStringLiteral("какими"), {QStringLiteral("ыми"), QStringLiteral("ими")}},
    };
    return table;
}

// The letters of an ending as a pupil compares them: а/я, о/е/ё, у/ю, ы/и
// are one sound after a hard or a soft consonant.
QString HardVowels(const QString& ending)
{
    // The result serves comparison only and needn't be a real ending: «ями» becomes «амы». Both
    // sides must be folded, as in «ём» and «ем», which both give «ом».
    QString hard = ending;
    for (QChar& c : hard) {
        if (c == u'я')
            c = u'а';
        else if (c == u'е' || c == u'ё')
            c = u'о';
        else if (c == u'ю')
            c = u'у';
        else if (c == u'и')
            c = u'ы';
    }
    return hard;
}

// The words of a check, lower case, without marks or +.
QStringList BareWords(const QString& text)
{
    QStringList words;
    for (const TStressedWord& word : StressedWords(text))
        words.append(word.Word);
    return words;
}

// What is wrong with a noun row's check; empty when it holds.
QString NounCheckFault(const TMistakeNote& note, const QString& word)
{
    // The tests run from the form of the check to its content, and the first failure is returned,
    // since each later test leans on the earlier ones having passed.
    const std::optional<TNounCheck> check = ReadNounCheck(note.CheckWord);
    if (!check)
        return QStringLiteral("the check is not of the form «склонение, падеж: слово — слово с ударным окончанием» "
                              "(«1-е скл., Д. п.: к куче — к земл+е», the dash an em dash U+2014 between spaces)");
    if (!Declensions().contains(check->Declension))
        return QStringLiteral("«%1» is no declension: write 1-е скл., 2-е скл., 3-е скл. or мн. ч.")
            .arg(check->Declension);
    if (!Cases().contains(check->Case))
        return QStringLiteral("«%1» is no case: write И. п., Р. п., Д. п., В. п., Т. п. or П. п.").arg(check->Case);
    // The row's word must appear as a whole word in exactly the form that was planted; another
    // case of the same noun doesn't count.
    if (!BareWords(check->Phrase).contains(word))
        return QStringLiteral("«%1» does not hold «%2»: give the word in its phrase before the dash")
            .arg(check->Phrase, word);
    // Has to come before the helper is dereferenced below.
    if (!check->HelperWord)
        return QStringLiteral("the helper phrase «%1» holds no word").arg(check->Helper);
    const TStressedWord& helper = *check->HelperWord;
    // Unlike the root-vowel check, no stress is looked up here: the mark itself shows where the
    // ending begins, so it is required.
    if (helper.Vowel < 0)
        return QStringLiteral("the helper word «%1» carries no +: mark its stressed vowel, which lies in its ending "
                              "(земл+е, стол+ом)")
            .arg(helper.Word);
    qsizetype at = 0;
    // Turns the number of the stressed vowel into a letter position. Counting starts at -1 so that
    // the first vowel becomes 0. In «земл+е» the marked vowel is number 1; the count reaches 1 at
    // index 4, and the ending is «е».
    for (int vowels = -1; at < helper.Word.size(); ++at) {
        vowels += IsVowelLetter(helper.Word.at(at)) ? 1 : 0;
        if (vowels == helper.Vowel)
            break;
    }
    const QString ending = helper.Word.mid(at);
    const QString shown = WithStressMark(helper.Word, helper.Vowel);
    const QString grammar = check->Declension + QStringLiteral(", ") + check->Case;
    const QStringList endings = StressedEndings().value(grammar);
    if (!endings.contains(ending)) {
        // Tells two errors apart. «з+емли» gives «емли», an ending in no row of the table, so the
        // + is misplaced. «земл+и» under Д. п. gives «и», a real ending of another case, so the
        // grammar is what disagrees.
        bool anyEnding = false;
        for (const QStringList& some : StressedEndings())
            anyEnding = anyEnding || some.contains(ending);
        if (!anyEnding)
            return QStringLiteral("the + of «%1» does not stand in its ending: «%2» is no case ending; the helper "
                                  "word checks by its stressed ending (земл+е, стол+ом)")
                .arg(shown, ending);
        return QStringLiteral("«-%1» of «%2» is no stressed ending of %3 (%4): check the declension and the case")
            .arg(ending, shown, grammar,
                 endings.isEmpty() ? QStringLiteral("none")
                                   : QStringLiteral("-") + endings.join(QStringLiteral(", -")));
    }
    // The word must be longer than the ending, so that some stem is left. «куче» against «земл+е»
    // compares «е» with «е»; «камнем» against «кон+ём» compares «ем» with «ём», equal once folded.
    if (word.size() <= ending.size() || HardVowels(word.right(ending.size())) != HardVowels(ending))
        return QStringLiteral("«%1» does not end as «%2» (-%3): the word's ending is the helper's stressed one, the "
                              "vowels а/я, о/е/ё, у/ю, ы/и counting as one")
            .arg(word, shown, ending);
    return QString();
}

// What is wrong with an adjective row's check; empty when it holds.
QString AdjectiveCheckFault(const TMistakeNote& note, const QString& word)
{
    const QString question = AdjectiveQuestion(note.CheckWord);
    // A missing question and an unknown one get the same message; past this point the lookup of
    // the question's endings is sure to find an entry.
    if (question.isEmpty() || !QuestionEndings().contains(question))
        return QStringLiteral("the check is the adjective with its noun and the question from the noun, a form of "
                              "«какой» in parentheses: «в густом (каком?) лесу»");
    const QStringList words = BareWords(note.CheckWord);
    if (!words.contains(word))
        return QStringLiteral("«%1» does not hold «%2»").arg(note.CheckWord, word);
    // The noun isn't recognised as such: any word left after the adjective, the question and the
    // prepositions counts. In «в густом (каком?) лесу» that leaves «лесу».
    const bool noun = std::any_of(words.begin(), words.end(), [&](const QString& other) {
        return other != word && other != question && !IsPreposition(other);
    });
    if (!noun)
        return QStringLiteral("«%1» gives no noun: the question is asked from the noun («в густом (каком?) лесу»)")
            .arg(note.CheckWord);
    const QStringList endings = QuestionEndings().value(question);
    // One fitting ending is enough, because a question may ask for several: «какой» takes both
    // «-ый» and «-ей».
    const bool matches =
        std::any_of(endings.begin(), endings.end(), [&](const QString& ending) { return word.endsWith(ending); });
    if (!matches)
        return QStringLiteral("«%1» does not end as «(%2?)» asks: -%3")
            .arg(word, question, endings.join(QStringLiteral(", -")));
    return QString();
}

// Every case-ending row carries its check: a noun's declension and case with
// a helper word stressed on the same ending, an adjective's question from its
// noun, -ого/-его's sound [в] written г.
void CheckCaseEndingRows(const TAnalysedEntry& entry, const TCheckContext&, QList<TFault>& faults)
{
    // The missing file is already reported by CheckAnnotations, so nothing is added here.
    if (!entry.HasMistakes())
        return;
    // Goes through the rows rather than the edits, so a case-ending row that matches no edit still
    // has its check read.
    for (const TMistakeNote& note : entry.Entry->Mistakes->Notes) {
        const ECaseRow kind = CaseRowOf(note.Rule);
        if (kind == ECaseRow::None)
            continue;
        const QStringList right = Words(note.Right);
        // Where the right side holds several words, the last one is taken to carry the ending. An
        // empty right side gives an empty word, which the phrase tests then fail to find.
        const QString word = right.isEmpty() ? QString() : WithoutMarks(right.last()).toLower();
        QString fault;
        if (kind == ECaseRow::OgoEgo) {
            // This row's check is a fixed text, compared exactly; it is tested before the empty
            // case, so an empty check gets this message too.
            if (note.CheckWord != OgoEgoCheck())
                fault = QStringLiteral("the check of -ого, -его is «%1», exactly").arg(OgoEgoCheck());
        } else if (note.CheckWord.isEmpty()) {
            fault = kind == ECaseRow::Noun
                ? QStringLiteral("the row needs its check: the declension, the case and a helper word with the "
                                 "ending under stress («1-е скл., Д. п.: к куче — к земл+е»)")
                : QStringLiteral("the row needs its check: the adjective with its noun and the question from the "
                                 "noun («в густом (каком?) лесу»)");
        } else {
            fault = kind == ECaseRow::Noun ? NounCheckFault(note, word) : AdjectiveCheckFault(note, word);
        }
        if (!fault.isEmpty())
            faults.append({entry.Number(), ESide::Mistakes, note.Line, QStringLiteral("case-ending check"),
                           QStringLiteral("«%1 | %2 | %3»: %4").arg(note.Written, note.Right, note.Rule, fault)});
    }
}

} // namespace

// Both checks judge one dictation at a time, so they go in the per-entry list and the list of
// whole-catalogue checks stays empty.
TRuleFamily AnnotationRules() { return {"annotations", {CheckAnnotations, CheckCaseEndingRows}, {}}; }
