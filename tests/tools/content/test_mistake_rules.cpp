// SPDX-License-Identifier: MIT
// Which rule of NN.mistakes.txt may name which edit.

#include "comparison.h"
#include "mistake_rules.h"

#include <QTest>

// Table-driven check of which spelling or punctuation rule may explain which mistake. Each row
// holds a correct sentence, the same sentence with one mistake, a rule name and the expected
// verdict. ruleFit compares the two sentences, looks the rule up by its name and asks Misfit about
// the single edit and its place in the word. An empty reason means the rule is accepted; otherwise
// the reason must contain the fragment the row gives.
class TestMistakeRules : public QObject {
    Q_OBJECT

private slots:
    // Which rule may name which edit: the kinds a rule fits and the place
    // in the word some rules ask for.
    void ruleFit_data()
    {
        // The column names and types must match the QFETCH lines in ruleFit, and row streams its
        // values in this same order.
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
        // This edit and the one in the next row are the same lost comma, and both comma rules
        // accept it: the check looks at the kind of edit, not at the grammar of the sentence.
        row("homogeneous comma", u"Снег, лёд.", u"Снег лёд.", u"запятая при однородных членах", "");
        row("compound comma", u"Снег, лёд.", u"Снег лёд.", u"запятая в сложном предложении", "");
        row("vowel of a prefix", u"Мы подошли.", u"Мы падошли.", u"приставка", "");
        row("consonant of a prefix", u"Мы подходим.", u"Мы потходим.", u"приставка", "");
        row("prefix set apart", u"Мы подошли.", u"Мы под ошли.", u"приставка", "");
        // The wrong letter in «бегаит» is near the end of the word, so a prefix rule is refused
        // although the edit is a vowel, as in the accepted «падошли».
        row("prefix rule away from the start", u"Он бегает.", u"Он бегаит.", u"приставка", "not in a prefix");
        row("verb ending", u"Он бегает.", u"Он бегаит.", u"безударное личное окончание глагола", "");
        // The changed vowel is followed by «мся», so the ending has to be found with the reflexive
        // part behind it.
        row("verb ending before -ся", u"Мы катаемся.", u"Мы катаимся.", u"безударное личное окончание глагола", "");
        row("noun ending at the start", u"Деревья спят.", u"Диревья спят.",
            u"безударное окончание имени существительного", "not in the ending");
        row("-ться", u"Мы будем купаться.", u"Мы будем купатся.", u"-тся и -ться", "");
        row("-тся", u"Он умоется.", u"Он умоеться.", u"-тся и -ться", "");
        // The lost ь stood after т, which is no sibilant, so the edit accepted two rows above is
        // refused under this rule.
        row("-ться named as a sibilant", u"Мы будем купаться.", u"Мы будем купатся.", u"ь после шипящих",
            "does not follow");
        row("ь after ч", u"Пришёл врач.", u"Пришёл врачь.", u"ь после шипящих", "");
        row("ь after ч named as -ться", u"Пришёл врач.", u"Пришёл врачь.", u"-тся и -ться", "not in -ться");
        row("ь after ш dropped", u"Это мышь.", u"Это мыш.", u"ь после шипящих", "");
        row("soft sign", u"Он маленький.", u"Он маленкий.", u"ь — показатель мягкости", "");
        row("separating ь named as softness", u"Мои друзья.", u"Мои друзя.", u"ь — показатель мягкости",
            "not a mark of softness");
        row("separating ь", u"Мои друзья.", u"Мои друзя.", u"разделительный ь", "");
        // In «маленький» the ь stands before к, so the edit that fits the softness rule is refused
        // here. «Друзья», with ь before я, gives the opposite pair of verdicts.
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
        const TComparison comparison = Compare({correct}, {error});
        // Only the first edit is judged below, so a row must differ in exactly one place. A failed
        // check leaves the function before First() is called on an empty list.
        QCOMPARE(comparison.Edits.size(), 1);
        const TMistakeRule* found = FindMistakeRule(rule);
        // A rule name that is not found stops the row here, before the pointer is dereferenced.
        QVERIFY(found != nullptr);
        const QString reason =
            Misfit(*found, comparison.Edits.first(), PlaceOf(comparison.Edits.first(), comparison.Correct.Text));
        // The two cases need separate checks: contains() with an empty fragment is true for any
        // reason, so a row expecting a fit could not fail.
        if (misfit.isEmpty())
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
        else
            QVERIFY2(reason.contains(misfit), qPrintable(reason));
    }
};

QTEST_GUILESS_MAIN(TestMistakeRules)
#include "test_mistake_rules.moc"
