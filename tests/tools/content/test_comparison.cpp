// SPDX-License-Identifier: MIT
// The alignment of the two sides: the kind each edit is sorted into, or the
// rule that rejects it, and the words it is shown with.

#include "comparison.h"

#include <QTest>

// Checks how Compare pairs a correct phrase with a misspelt one and how it sorts the difference.
// The rows of edit_data feed edit, which Qt Test calls once per row. The third column picks what
// edit asserts: an empty string wants no edits, a name after "!" wants a rejection by that rule,
// and other text wants exactly one edit of that kind. editWords calls Compare on its own and looks
// at the words an edit is shown with, not at its kind. The tests share no state.
class TestComparison : public QObject {
    Q_OBJECT

private slots:
    // One edit between two phrases and the kind it is sorted into, or the
    // rule that rejects it.
    void edit_data()
    {
        // edit() looks these columns up by name and type at run time, so a change here needs the
        // same change in its QFETCH lines; the compiler does not notice a mismatch.
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("kind"); // KindName, or "!rule" for a rejection

        auto row = [](const char* name, const char16_t* correct, const char16_t* error, const QString& kind) {
            QTest::newRow(name) << QString::fromUtf16(correct) << QString::fromUtf16(error) << kind;
        };
        // Kinds and rules travel in one text column, which works as long as no kind's name is
        // empty or starts with "!".
        auto kind = [](EMistakeKind k) { return KindName(k); };
        auto rule = [](const char* r) { return QLatin1Char('!') + QLatin1String(r); };

        row("о as а", u"Кот спит дома.", u"Кот спит дама.", kind(EMistakeKind::UnstressedVowel));
        row("capital О as А", u"Осенью тихо.", u"Асенью тихо.", kind(EMistakeKind::UnstressedVowel));
        row("е as и", u"Ветер стих.", u"Витер стих.", kind(EMistakeKind::UnstressedVowel));
        // Direction counts: «е» written as «и» is UnstressedVowel, but the same pair the other way
        // round falls under Vowel, and so do «о» and «а».
        row("и as е", u"Мы писали.", u"Мы песали.", kind(EMistakeKind::Vowel));
        row("я as е", u"Пятачок спит.", u"Петачок спит.", kind(EMistakeKind::Vowel));
        row("я as и", u"Девять гусей.", u"Девить гусей.", kind(EMistakeKind::Vowel));
        row("а as о", u"Вдали карета.", u"Вдали корета.", kind(EMistakeKind::Vowel));
        row("ё as е", u"Ёжик нашёл гриб.", u"Ёжик нашел гриб.", kind(EMistakeKind::YoAsYe));
        row("ё as о after ж", u"Мы жёлуди собрали.", u"Мы жолуди собрали.", kind(EMistakeKind::SibilantO));
        row("о as ё after ш", u"Большой дом.", u"Большёй дом.", kind(EMistakeKind::SibilantO));
        // The letter before decides. «жолуди» is accepted because «ж» is a sibilant; «идом» has
        // «д» there, so the same swap of «ё» for «о» is rejected.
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
        // «огонь» contains «ого», but not at its end, so finding those letters somewhere in the
        // word must not be enough for OgoEgo.
        row("г as в in the middle", u"Гора огонь.", u"Гора овонь.", rule("kind"));
        row("г as х before к", u"Лёгкий снег.", u"Лёхкий снег.", kind(EMistakeKind::GBeforeK));
        row("т dropped in -стн-", u"Было честно.", u"Было чесно.", kind(EMistakeKind::ClusterDropped));
        // Both phrases are the same, so the kind is empty and edit() expects Compare to find
        // nothing.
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
        // An added «ь» is accepted at the end of «врач» and in the ending of «умоется», but not
        // between «ч» and «к» in «дочка».
        row("ь added inside a word after ч", u"Дочка спит.", u"Дочька спит.", rule("kind"));
        row("ь added in -тся", u"Он умоется.", u"Он умоеться.", kind(EMistakeKind::SoftSignAdded));
        row("ь added elsewhere", u"Мы дома.", u"Мы домьа.", rule("kind"));
        row("ъ dropped", u"Подъезд тут.", u"Подезд тут.", kind(EMistakeKind::HardSignDropped));
        row("и as ь", u"Соловьи поют.", u"Соловьь поют.", kind(EMistakeKind::SoftSignForI));
        row("preposition joined", u"Мы на горке.", u"Мы нагорке.", kind(EMistakeKind::PrepositionJoined));
        row("не joined", u"Он не спит.", u"Он неспит.", kind(EMistakeKind::NeJoined));
        row("conjunction joined", u"Мы и они.", u"Мы иони.", kind(EMistakeKind::ConjunctionJoined));
        row("particle joined", u"Знаешь ли ты?", u"Знаешьли ты?", kind(EMistakeKind::ConjunctionJoined));
        // A joined pair gets its kind from the short word in it, such as «на», «не», «и» or «ли».
        // Neither «красный» nor «мяч» is such a word, so the rule "join" rejects the pair.
        row("two plain words joined", u"Красный мяч.", u"Красныймяч.", rule("join"));
        row("prefix set apart", u"Мы подошли.", u"Мы под ошли.", kind(EMistakeKind::PrefixSplit));
        row("no prefix set apart", u"Мы кошки.", u"Мы ко шки.", rule("split"));
        row("name written small", u"Щенок Тузик спит.", u"Щенок тузик спит.", kind(EMistakeKind::ProperNameSmall));
        // The same change in the same name is ProperNameSmall one row above, in the middle of a
        // sentence. At the start of a sentence it is rejected.
        row("sentence start written small", u"Тузик спит.", u"тузик спит.", rule("kind"));
        row("letter and case changed", u"Мы у Оли.", u"Мы у али.", rule("kind"));
        row("small letter capitalised", u"Тузик спит.", u"Тузик Спит.", rule("capitalised"));
        row("comma missing", u"Снег, лёд.", u"Снег лёд.", kind(EMistakeKind::CommaMissing));
        row("! as .", u"Ура!", u"Ура.", kind(EMistakeKind::EndMark));
        // A lost question mark counts as EndMark, like a changed one, while a lost full stop has a
        // kind of its own. The reverse change, «.» written as «!», is rejected below.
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
        const TComparison comparison = Compare({correct}, {error});
        if (kind.isEmpty()) {
            // This branch has to return before first() is reached, since first() may not be called
            // on an empty list.
            QVERIFY(comparison.Edits.isEmpty());
            return;
        }
        QVERIFY(!comparison.Edits.isEmpty());
        const TEdit& first = comparison.Edits.first();
        if (kind.startsWith(QLatin1Char('!'))) {
            // Kind is empty for a rejected edit, so the message tests it again before reading
            // through it; there is a name to print only when a kind was given against expectation.
            QVERIFY2(!first.Kind, qPrintable(first.Kind ? KindName(*first.Kind) : QString()));
            // mid(1) drops the "!" put in front by the rule lambda: "!join" is compared as "join".
            QCOMPARE(first.Rule, kind.mid(1));
            QVERIFY(!first.Reason.isEmpty());
        } else {
            // An accepted row must give one edit and no more, so one mistake is not counted twice.
            // A rejected row looks at the first edit only and may hold others.
            QCOMPARE(comparison.Edits.size(), 1);
            QVERIFY2(first.Kind, qPrintable(first.Reason));
            QCOMPARE(KindName(*first.Kind), kind);
        }
    }

    // The words an edit is shown with: joined and split words stand together.
    void editWords()
    {
        // Three edits are expected: «е» as «и» in «лежит», the join of «на горке», and «е» as «и»
        // at the end of «горке».
        const TComparison comparison =
            Compare({QStringLiteral("Снег лежит на горке.")}, {QStringLiteral("Снег лижит нагорки.")});
        QCOMPARE(comparison.Edits.size(), 3);
        QCOMPARE(comparison.Edits[0].Written, QStringLiteral("лижит"));
        QCOMPARE(comparison.Edits[0].Right, QStringLiteral("лежит"));
        // The join and the vowel edit fall into the same words, so both must show the whole pair
        // «на горке.» against «нагорки.». Checking them alike leaves their order open.
        for (qsizetype i = 1; i < 3; ++i) {
            QCOMPARE(comparison.Edits[i].Written, QStringLiteral("нагорки."));
            QCOMPARE(comparison.Edits[i].Right, QStringLiteral("на горке."));
        }
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc include below belongs to a
// Q_OBJECT class defined in a .cpp file; without it the class does not link.
QTEST_GUILESS_MAIN(TestComparison)
#include "test_comparison.moc"
