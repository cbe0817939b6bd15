// SPDX-License-Identifier: MIT
#include "stress.h"

#include "letters.h"

#include <espeak-ng/speak_lib.h>

namespace {

// The vowels of espeak-ng's Russian IPA.
bool IsIpaVowel(QChar c) { return QStringView(u"aɑʌɐəoɵuʉiɪyɨeɛæɔøɤ").contains(c); }

constexpr QChar PrimaryStress = QChar(0x02C8);
constexpr QChar SecondaryStress = QChar(0x02CC);

QString Phonemes(const QString& word)
{
    const QByteArray utf8 = word.toUtf8();
    // Points into utf8, which must therefore outlive the loop; espeak-ng moves the pointer past
    // each clause and sets it to null at the end of the text.
    const void* text = utf8.constData();
    QString reading;
    // One call per clause; a single word is one clause.
    while (text != nullptr) {
        const char* phonemes = espeak_TextToPhonemes(&text, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        if (phonemes == nullptr)
            break;
        if (!reading.isEmpty())
            reading += QLatin1Char(' ');
        reading += QString::fromUtf8(phonemes);
    }
    return reading.trimmed();
}

} // namespace

TStress::TStress()
{
    // Retrieval mode opens no sound device. Without the DONT_EXIT flag the library would end the
    // whole process when its data is missing, and the problem could not be reported.
    if (espeak_Initialize(AUDIO_OUTPUT_RETRIEVAL, 0, nullptr, espeakINITIALIZE_DONT_EXIT) < 0) {
        LoadProblem = QStringLiteral("espeak-ng could not start: its data is missing (install espeak-ng-data)");
        return;
    }
    if (espeak_SetVoiceByName("ru") != EE_OK)
        LoadProblem = QStringLiteral("espeak-ng has no Russian voice (install espeak-ng-data)");
}

TStress::~TStress()
{
    if (LoadProblem.isEmpty())
        espeak_Terminate();
}

bool TStress::IsLoaded() const { return LoadProblem.isEmpty(); }

QString TStress::Problem() const { return LoadProblem; }

QString TStress::Reading(const QString& word) const { return IsLoaded() ? Phonemes(word.toLower()) : QString(); }

// Tries the cheap answers first: the cache, then ё, then a single vowel; these need no espeak-ng
// and work even when it did not load.
int TStress::StressedVowel(const QString& word) const
{
    const QString lower = word.toLower();
    const auto cached = Cache.constFind(lower);
    if (cached != Cache.cend())
        return *cached;
    int vowels = 0;
    int yo = -1;
    for (const QChar c : lower) {
        // Taken before the count goes up, so yo is the ordinal of the first ё: in зелёный it is 1,
        // after the е.
        if (c == u'ё' && yo < 0)
            yo = vowels;
        vowels += IsVowelLetter(c) ? 1 : 0;
    }
    int stressed = -1;
    if (yo >= 0)
        stressed = yo;
    else if (vowels == 1)
        stressed = 0;
    else if (vowels > 1 && IsLoaded()) {
        const QString reading = Phonemes(lower);
        // The mark stands right before its vowel. A word the dictionary
        // reads as a clitic (буду, может) carries only the secondary mark.
        // «ɪ^» is the soft sign, no vowel.
        int seen = 0;
        int primary = -1;
        int secondary = -1;
        for (qsizetype i = 0; i < reading.size(); ++i) {
            const QChar c = reading.at(i);
            // The mark precedes its vowel, so the number of vowels seen so far is the ordinal of
            // the stressed one: in река a mark met after one vowel gives 1, the а.
            if (c == PrimaryStress && primary < 0)
                primary = seen;
            else if (c == SecondaryStress && secondary < 0)
                secondary = seen;
            else if (IsIpaVowel(c) && !(i + 1 < reading.size() && reading.at(i + 1) == u'^'))
                ++seen;
        }
        // Only a reading with a vowel for every vowel letter maps onto them.
        if (seen == vowels)
            stressed = primary >= 0 ? primary : secondary;
    }
    // Failures are cached as -1 too, so an unreadable word is not sent to espeak-ng again.
    Cache.insert(lower, stressed);
    return stressed;
}

QString WithStressMark(const QString& word, int vowel)
{
    int seen = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (!IsVowelLetter(word.at(i)))
            continue;
        // A word with ё comes back unmarked, as the letter already shows the stress. An ordinal of
        // -1 or past the last vowel matches nothing, and the word is returned unchanged below.
        if (seen == vowel)
            return word.at(i).toLower() == u'ё' ? word : word.left(i + 1) + QChar(0x0301) + word.mid(i + 1);
        ++seen;
    }
    return word;
}
