// The annotations of NN.mistakes.txt: every edit has its line and every line
// its edit, in text order; each line names a rule that fits its edit, with
// the check word the rule needs and that checks what it should.

#include "registry.h"
#include "text.h"
#include "verbs.h"

namespace {

QChar YoAsYe(QChar c) { return c == u'ё' ? QChar(u'е') : c; }

// The fit of one line to its edit: the rule's name, kind and place, then
// its check word.
void CheckLine(const TAnalysedEntry& entry, const TCheckContext& context, const TMistakeNote& note, const TEdit& edit,
               QList<TFault>& faults)
{
    auto add = [&](const QString& rule, const QString& detail) {
        faults.append({entry.Number(), ESide::Mistakes, note.Line, rule,
                       QStringLiteral("«%1 | %2 | %3»: %4").arg(note.Written, note.Right, note.Rule, detail)});
    };
    const TMistakeRule* rule = FindMistakeRule(note.Rule);
    if (rule == nullptr) {
        add(QStringLiteral("rule name"), QStringLiteral("no such rule; the rules are listed in docs/writing.md"));
        return;
    }
    const TEditPlace place = PlaceOf(edit, entry.Cmp.Correct.Text);
    const QString misfit = Misfit(*rule, edit, place);
    if (!misfit.isEmpty()) {
        add(QStringLiteral("rule fit"), misfit);
        return;
    }
    if (note.CheckWord.isEmpty()) {
        if (rule->NeedsCheckWord)
            add(QStringLiteral("check word"), QStringLiteral("the rule needs a check word"));
        return;
    }
    const QList<TStressedWord>& words = note.CheckWords;
    if (rule->Name == RootVowelRule()) {
        const QChar vowel = YoAsYe(edit.Correct.toLower());
        QStringList readings;
        for (const TStressedWord& word : words) {
            const int stressed = word.Vowel >= 0 ? word.Vowel : context.Stress.StressedVowel(word.Word);
            if (stressed >= 0 && YoAsYe(NthVowel(word.Word, stressed)) == vowel)
                return;
            readings.append(stressed >= 0 ? WithStressMark(word.Word, stressed)
                                          : word.Word + QStringLiteral(" (stress unknown)"));
        }
        add(QStringLiteral("check word"),
            QStringLiteral("the check word must carry «%1» under stress, and «%2» does not (stress as espeak-ng reads "
                           "it, or as marked with + before the vowel: р+еки)")
                .arg(QString(vowel), readings.join(QStringLiteral(", "))));
    } else if (rule->Name == PairedConsonantRule() && edit.Op == TEdit::EOp::Substitute) {
        const QChar consonant = edit.Correct.toLower();
        for (const TStressedWord& word : words) {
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
        const EConjugation ending = edit.Op == TEdit::EOp::Substitute
            ? ConjugationOfEnding(edit.Correct, place.Word.mid(place.Index + 1))
            : EConjugation::Unknown;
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
    const QList<TEdit>& edits = entry.Cmp.Edits;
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
        if (const TMistakeNote* note = entry.NoteOf(i)) {
            CheckLine(entry, context, *note, edit, faults);
            continue;
        }
        faults.append({number, ESide::Error, edit.ErrorLine, QStringLiteral("annotation"),
                       QStringLiteral("«%1» for «%2» (%3) has no line in %4; add «%1 | %2 | правило» in text order")
                           .arg(edit.Written, edit.Right, edit.Kind ? KindName(*edit.Kind) : edit.Rule, file)});
    }
    for (const int k : entry.Notes.UnmatchedNotes)
        faults.append({number, ESide::Mistakes, notes[k].Line, QStringLiteral("annotation"),
                       QStringLiteral("«%1 | %2» names no planted mistake: no edit in this place of the text order "
                                      "writes «%2» as «%1» (or the word has fewer edits than lines)")
                           .arg(notes[k].Written, notes[k].Right)});
}

} // namespace

TRuleFamily AnnotationRules()
{
    return {"annotations", {{"every edit's line, its rule and check word", CheckAnnotations}}};
}
