// SPDX-License-Identifier: MIT
#include "spelling.h"

#include <QFile>
#include <QFileInfo>

#include <hunspell.h>

// Wraps one hunspell handle and turns its C interface into Qt strings. The constructor tests that
// both files are readable, then loads them and insists on UTF-8, because words go in and stems
// come out in that encoding. Lookups first ask IsLoaded, so a null handle never reaches hunspell.
TSpelling::TSpelling(const QString& affPath, const QString& dicPath)
{
    for (const QString& path : {affPath, dicPath}) {
        if (!QFileInfo(path).isReadable()) {
            LoadProblem = QStringLiteral("%1 cannot be read (install hunspell-ru)").arg(path);
            return;
        }
    }
    Handle = Hunspell_create(QFile::encodeName(affPath).constData(), QFile::encodeName(dicPath).constData());
    if (Handle == nullptr)
        LoadProblem = QStringLiteral("hunspell could not load %1").arg(dicPath);
    else if (qstrcmp(Hunspell_get_dic_encoding(Handle), "UTF-8") != 0)
        LoadProblem = QStringLiteral("%1 is not a UTF-8 dictionary").arg(affPath);
}

TSpelling::~TSpelling()
{
    if (Handle != nullptr)
        Hunspell_destroy(Handle);
}

// Both tests are needed: a dictionary in another encoding leaves a live handle together with a
// problem.
bool TSpelling::IsLoaded() const { return Handle != nullptr && LoadProblem.isEmpty(); }

QString TSpelling::Problem() const { return LoadProblem; }

bool TSpelling::Accepts(const QString& word) const
{
    return IsLoaded() && Hunspell_spell(Handle, word.toUtf8().constData()) != 0;
}

QStringList TSpelling::Stems(const QString& word) const
{
    QStringList stems;
    if (!IsLoaded())
        return stems;
    char** list = nullptr;
    const int count = Hunspell_stem(Handle, &list, word.toUtf8().constData());
    for (int i = 0; i < count; ++i)
        stems.append(QString::fromUtf8(list[i]));
    // Hunspell allocated the list, so hunspell frees it, after the stems have been copied.
    Hunspell_free_list(Handle, &list, count);
    return stems;
}
