// SPDX-License-Identifier: MIT
#include "comparison.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// One step of an alignment. Both indices are set for a match or a substitution, and exactly one
// for a deletion or an insertion.
struct TStep {
    qsizetype C = -1; // index in the correct text, -1 for an insertion
    qsizetype E = -1; // index in the error text, -1 for a deletion
};

// A least-cost alignment (Levenshtein); among equal costs, matches and
// substitutions are taken first from the end.
std::vector<TStep> Align(const QString& a, const QString& b)
{
    const std::size_t n = static_cast<std::size_t>(a.size());
    const std::size_t m = static_cast<std::size_t>(b.size());
    // d[at(i, j)] is the least cost of turning the first i characters of a into the first j of b.
    // The table grows with the product of the lengths: 2000 characters a side take about 4 million
    // ints.
    std::vector<int> d((n + 1) * (m + 1));
    auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    for (std::size_t i = 0; i <= n; ++i)
        d[at(i, 0)] = static_cast<int>(i);
    for (std::size_t j = 0; j <= m; ++j)
        d[at(0, j)] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const int cost = a.at(static_cast<qsizetype>(i - 1)) == b.at(static_cast<qsizetype>(j - 1)) ? 0 : 1;
            d[at(i, j)] = std::min({d[at(i - 1, j - 1)] + cost, d[at(i - 1, j)] + 1, d[at(i, j - 1)] + 1});
        }
    }
    std::vector<TStep> steps;
    std::size_t i = n;
    std::size_t j = m;
    // Walks back from the full texts to the empty ones, each time taking a step that explains the
    // cost of the current cell. Once j is 0 the first column holds exactly i, so the deletion test
    // succeeds and j is never decremented below zero.
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0) {
            const int cost = a.at(static_cast<qsizetype>(i - 1)) == b.at(static_cast<qsizetype>(j - 1)) ? 0 : 1;
            if (d[at(i, j)] == d[at(i - 1, j - 1)] + cost) {
                steps.push_back({static_cast<qsizetype>(i - 1), static_cast<qsizetype>(j - 1)});
                --i;
                --j;
                continue;
            }
        }
        if (i > 0 && d[at(i, j)] == d[at(i - 1, j)] + 1) {
            steps.push_back({static_cast<qsizetype>(i - 1), -1});
            --i;
        } else {
            steps.push_back({-1, static_cast<qsizetype>(j - 1)});
            --j;
        }
    }
    // The steps were collected from the end; Compare relies on text order to track lines and to
    // place insertions.
    std::reverse(steps.begin(), steps.end());
    return steps;
}

// Returns the root of x's group. On the way each visited node is linked to its grandparent, which
// shortens later searches without changing any group.
int Find(std::vector<int>& parent, int x)
{
    while (parent[static_cast<std::size_t>(x)] != x)
        x = parent[static_cast<std::size_t>(x)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(x)])];
    return x;
}

} // namespace

// Folds and aligns the texts, groups the words the alignment links, then makes one edit of each
// step that is not a match. An edit covers a single character, so two wrong letters in one word
// give two edits with the same Right and Written.
TComparison Compare(const QStringList& correctLines, const QStringList& errorLines)
{
    TComparison result;
    result.Correct = Fold(correctLines);
    result.Error = Fold(errorLines);
    const QString& correct = result.Correct.Text;
    const QString& error = result.Error.Text;
    const QString lower = correct.toLower();
    const std::vector<TStep> steps = Align(correct, error);
    const TTokens correctTokens = Tokenise(correct);
    const TTokens errorTokens = Tokenise(error);

    // Words of the two sides that share an aligned character stand in each
    // other's place; the groups they form are what an edit is shown with.
    const int tc = static_cast<int>(correctTokens.Text.size());
    const int te = static_cast<int>(errorTokens.Text.size());
    // One array holds the words of both sides: correct ones at 0 to tc - 1, error ones from tc on.
    // With tc = 3, error word 1 is node 4.
    std::vector<int> parent(static_cast<std::size_t>(tc + te));
    std::iota(parent.begin(), parent.end(), 0);
    QVector<qsizetype> errorOf(correct.size(), -1);
    for (const TStep& step : steps) {
        if (step.C >= 0)
            errorOf[step.C] = step.E;
        if (step.C < 0 || step.E < 0)
            continue;
        const int a = correctTokens.Of[step.C];
        const int b = errorTokens.Of[step.E];
        // The correct word's root goes under the error word's root, so a group with words of both
        // sides has its root at tc or above. The search for dropped words below depends on this
        // direction.
        if (a >= 0 && b >= 0)
            parent[static_cast<std::size_t>(Find(parent, a))] = Find(parent, tc + b);
    }
    std::vector<QStringList> rightOf(static_cast<std::size_t>(tc + te));
    std::vector<QStringList> writtenOf(static_cast<std::size_t>(tc + te));
    for (int t = 0; t < tc; ++t)
        rightOf[static_cast<std::size_t>(Find(parent, t))].append(correctTokens.Text[t]);
    for (int t = 0; t < te; ++t)
        writtenOf[static_cast<std::size_t>(Find(parent, tc + t))].append(errorTokens.Text[t]);
    for (int t = 0; t < tc; ++t) {
        if (Find(parent, t) == t && writtenOf[static_cast<std::size_t>(t)].isEmpty())
            result.DroppedWords.append(correctTokens.Text[t]);
    }
    for (int t = 0; t < te; ++t) {
        const int root = Find(parent, tc + t);
        if (root == tc + t && rightOf[static_cast<std::size_t>(root)].isEmpty())
            result.AddedWords.append(errorTokens.Text[t]);
    }

    for (qsizetype k = 0; k < result.Correct.Breaks.size(); ++k) {
        // A deleted break maps to -1 and so is not aligned; neither is a break beyond the error
        // text's last one.
        const qsizetype mapped = errorOf[result.Correct.Breaks[k]];
        result.BreaksAligned.append(k < result.Error.Breaks.size() && mapped == result.Error.Breaks[k]);
    }

    // A deletion has no error character of its own and takes the line of the last one before it.
    // This start value serves deletions at the very beginning.
    int lastErrorLine = result.Error.Line.isEmpty() ? 1 : result.Error.Line.first();
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const TStep& step = steps[s];
        if (step.E >= 0)
            lastErrorLine = result.Error.Line[step.E];
        if (step.C >= 0 && step.E >= 0 && correct.at(step.C) == error.at(step.E))
            continue;
        TEdit edit;
        edit.ErrorLine = lastErrorLine;
        edit.CorrectAt = step.C;
        if (step.C < 0) {
            // An insertion stands before the next correct-text character.
            edit.CorrectAt = correct.size();
            // Insertions in a row all get the same position. After the last correct character it
            // stays correct.size(), one past the end, so it is not always a valid index.
            for (std::size_t later = s + 1; later < steps.size(); ++later) {
                if (steps[later].C >= 0) {
                    edit.CorrectAt = steps[later].C;
                    break;
                }
            }
        }
        int group = -1;
        if (step.C >= 0 && step.E >= 0) {
            edit.Op = TEdit::EOp::Substitute;
            edit.Correct = correct.at(step.C);
            edit.Error = error.at(step.E);
            group = correctTokens.Of[step.C] >= 0 ? correctTokens.Of[step.C] : tc + errorTokens.Of[step.E];
        } else if (step.C >= 0) {
            edit.Op = TEdit::EOp::Delete;
            edit.Correct = correct.at(step.C);
            // A deleted character outside any word, such as a space, is shown with the word before
            // it.
            group = correctTokens.Of[step.C] >= 0 ? correctTokens.Of[step.C] : correctTokens.Of[step.C - 1];
        } else {
            edit.Op = TEdit::EOp::Insert;
            edit.Error = error.at(step.E);
            group = errorTokens.Of[step.E] >= 0 ? tc + errorTokens.Of[step.E] : tc + errorTokens.Of[step.E - 1];
        }
        if (group >= 0) {
            const int root = Find(parent, group);
            edit.Right = rightOf[static_cast<std::size_t>(root)].join(QLatin1Char(' '));
            edit.Written = writtenOf[static_cast<std::size_t>(root)].join(QLatin1Char(' '));
        }
        // A space next to a word that has no counterpart goes with that word.
        if (edit.Op == TEdit::EOp::Delete && edit.Correct == u' ') {
            // For «и вот он» against «и он», the deleted space after «и» first gets that word's
            // group; «вот» has no counterpart, so Right becomes «вот» and Written empty. If both
            // neighbours lack one, the later word wins.
            for (const qsizetype k : {step.C - 1, step.C + 1}) {
                const int root = Find(parent, correctTokens.Of[k]);
                if (writtenOf[static_cast<std::size_t>(root)].isEmpty()) {
                    edit.Right = rightOf[static_cast<std::size_t>(root)].join(QLatin1Char(' '));
                    edit.Written.clear();
                }
            }
        }
        if (edit.Op == TEdit::EOp::Insert && edit.Error == u' ') {
            for (const qsizetype k : {step.E - 1, step.E + 1}) {
                const int root = Find(parent, tc + errorTokens.Of[k]);
                if (rightOf[static_cast<std::size_t>(root)].isEmpty()) {
                    edit.Written = writtenOf[static_cast<std::size_t>(root)].join(QLatin1Char(' '));
                    edit.Right.clear();
                }
            }
        }
        // An empty side marks a word without a counterpart. Such edits are rejected here, so
        // ClassifyEdit only gets edits with words on both sides.
        if (edit.Written.isEmpty() || edit.Right.isEmpty()) {
            RejectEdit(edit, QStringLiteral("word added or dropped"),
                       edit.Written.isEmpty() ? QStringLiteral("«%1» is missing from the error text").arg(edit.Right)
                                              : QStringLiteral("«%1» is not in the correct text").arg(edit.Written));
        } else {
            ClassifyEdit(edit, correct, lower, correctTokens);
        }
        result.Edits.append(edit);
    }
    return result;
}
