// SPDX-License-Identifier: MIT
// The teacher's key as orfelka-key writes it, over fixtures: its header,
// the table of rules, the balance of topics, one table per dictation.

#include "teacher_key.h"

#include <QTest>

namespace {

QString Fixture(const QString& name) { return QStringLiteral(ORFELKA_CONTENT_FIXTURES "/") + name; }

} // namespace

class TestTeacherKey : public QObject {
    Q_OBJECT

private slots:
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
        QVERIFY(key.contains(QStringLiteral("| Тема | Ошибок | Доля | Диктантов | Норма |\n|---|---:|---:|---:|---|\n"
                                            "| безударная гласная в корне | 4 | 19 % | 1 | самая частая тема |\n")));
        QVERIFY(key.contains(QStringLiteral("| приставка | 2 | 9 % | 1 | не больше 10 %, не больше 3 в диктанте |\n")));
        QVERIFY(key.contains(QStringLiteral("| безударные личные окончания глаголов | 2 | 9 % | 1 | ")));
        QVERIFY(key.contains(QStringLiteral("| из них I спряжения | 2 | 100 % | 1 | — |\n\nВсего ошибок: 21.\n")));
        QCOMPARE(key.count(QStringLiteral("\n| ")), 1 + 27 + 1 + 7 + 1 + 21);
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

    // The key shows a check word's stress mark as an accent, in a case
    // ending's check too, and the numbers of the dictations that train a
    // rule in runs.
    void keyCheckWordsAndNumbers()
    {
        const QString key = TeacherKey(ReadContentFolder(Fixture(QStringLiteral("annotations"))));
        QVERIFY(key.contains(
            QStringLiteral("| акном | окном | безударная гласная в корне, проверяемая ударением | окна́ |\n")));
        const QString checks = TeacherKey(ReadContentFolder(Fixture(QStringLiteral("same-check-word"))));
        QVERIFY(
            checks.contains(QStringLiteral("| чащи | чаще | безударное окончание имени существительного | 1-е скл., "
                                           "П. п.: в чаще — в земле́ |\n")));
        const QString catalogue = TeacherKey(ReadContentFolder(Fixture(QStringLiteral("same-mistake"))));
        QVERIFY(catalogue.contains(QStringLiteral("| непроизносимая согласная | 3 | 1–3 |\n")));
    }
};

QTEST_GUILESS_MAIN(TestTeacherKey)
#include "test_teacher_key.moc"
