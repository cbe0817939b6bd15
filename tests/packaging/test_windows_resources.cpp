// SPDX-License-Identifier: MIT
// The Windows resources, compiled by windres from the program's resource
// script, read back from the .res file: the version record with its Russian
// texts, the manifest and the main icon.

#include <QFile>
#include <QList>
#include <QString>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Parses a compiled .res file down to its raw fields and compares them with the expected version
// data, manifest and icon images. ReadRes cuts the file into entries by a byte reader, OfType
// picks those of one numeric type, and ReadVersionNode turns the version entry into a tree. The
// test class loads the entries and the tree once in initTestCase, and the later tests only read
// them. Every read moves the reader's position, so fields must be read in the order in which they
// are stored, even those whose values are ignored.
constexpr quint16 RtIcon = 3;
constexpr quint16 RtGroupIcon = 14;
constexpr quint16 RtVersion = 16;
constexpr quint16 RtManifest = 24;

// Little-endian reads from a block of bytes; any read past its end throws.
class TByteReader {
public:
    explicit TByteReader(QByteArray bytes)
        : Bytes(std::move(bytes))
    { }

    // Open to callers, which set it to go back or to skip fields. Setting it checks nothing; a
    // position past the end is caught at the next read.
    qsizetype Pos = 0;

    qsizetype Size() const { return Bytes.size(); }

    quint16 U16()
    {
        Need(2);
        // The bytes are read as unsigned, since a plain char may be negative and would spoil the
        // upper bits. Bytes E3 04 give 0x04E3.
        const auto* p = reinterpret_cast<const uchar*>(Bytes.constData() + Pos);
        Pos += 2;
        return static_cast<quint16>(p[0] | (p[1] << 8));
    }

    quint32 U32()
    {
        // The low half is read in a statement of its own because C++ does not fix which operand of
        // | is evaluated first.
        const quint32 low = U16();
        return low | (quint32{U16()} << 16);
    }

    // A zero-terminated UTF-16 string.
    QString Sz()
    {
        QString text;
        // The closing zero is consumed too, so Pos ends just after it. A string without one runs
        // into the end of the data and throws.
        for (quint16 unit = U16(); unit != 0; unit = U16())
            text.append(QChar(unit));
        return text;
    }

    QByteArray Take(qsizetype count)
    {
        Need(count);
        const QByteArray part = Bytes.mid(Pos, count);
        Pos += count;
        return part;
    }

    // Rounds Pos up to a multiple of 4 counted from base, and leaves it alone if it is already
    // there. With base 10 and Pos 15 the distance 5 becomes 8, so Pos becomes 18. The result may
    // lie past the end of the data.
    void AlignTo4(qsizetype base = 0) { Pos = base + (Pos - base + 3) / 4 * 4; }

private:
    void Need(qsizetype count) const
    {
        if (count < 0 || Pos + count > Bytes.size())
            throw std::out_of_range("read past the end of the data");
    }

    QByteArray Bytes;
};

// One entry of a .res file. Type and name are either a number or a string.
struct TResource {
    quint16 Type = 0;
    quint16 Id = 0;
    QString Name;
    quint16 Language = 0;
    QByteArray Data;
};

// Fills just one of the two outputs and leaves the other as it was: 0xFFFF announces a number, and
// anything else is already the first character of a string.
void ReadTypeOrName(TByteReader& in, quint16& id, QString& name)
{
    const qsizetype start = in.Pos;
    if (in.U16() == 0xFFFF) {
        id = in.U16();
        return;
    }
    // Steps back over the word just read, as it belongs to the string.
    in.Pos = start;
    name = in.Sz();
}

QList<TResource> ReadRes(const QString& path)
{
    QFile file(path);
    // An unreadable file ends the whole program here, since no test could run without it.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    TByteReader in(file.readAll());
    QList<TResource> resources;
    while (in.Pos < in.Size()) {
        // The header size and the padding after the names are both counted from this position.
        const qsizetype header = in.Pos;
        const quint32 dataSize = in.U32();
        const quint32 headerSize = in.U32();
        TResource resource;
        QString typeName;
        // A type given as a string leaves Type at 0, so OfType finds no such entry under the
        // constants above.
        ReadTypeOrName(in, resource.Type, typeName);
        ReadTypeOrName(in, resource.Id, resource.Name);
        in.AlignTo4(header);
        in.U32(); // data version
        in.U16(); // memory flags
        resource.Language = in.U16();
        // Jumps over the header fields not read here. The header size includes the two size fields
        // themselves.
        in.Pos = header + headerSize;
        resource.Data = in.Take(dataSize);
        // Entries start on 4-byte borders: 90 bytes of data are followed by 2 of padding. If the
        // last entry lacks its padding, Pos passes the end and the loop still stops.
        in.AlignTo4();
        if (dataSize != 0) // the file opens with an empty entry
            resources.append(resource);
    }
    return resources;
}

QList<TResource> OfType(const QList<TResource>& all, quint16 type)
{
    QList<TResource> found;
    for (const TResource& r : all)
        if (r.Type == type)
            found.append(r);
    return found;
}

// A node of the version record: a key, a value (text or bytes) and children.
struct TVersionNode {
    QString Key;
    bool IsText = false;
    QString Text;
    QByteArray Bytes;
    QList<TVersionNode> Children;

    // Looks among the direct children only and returns the first match, or null if there is none.
    // The pointer is good only while this node and its list stay unchanged.
    const TVersionNode* Child(const QString& key) const
    {
        for (const TVersionNode& child : Children)
            if (child.Key == key)
                return &child;
        return nullptr;
    }
};

// Reads one node and, by recursion, all nodes inside it. The length covers the node with its
// children, so it tells where the list of children ends.
TVersionNode ReadVersionNode(TByteReader& in)
{
    const qsizetype start = in.Pos;
    const quint16 length = in.U16();
    const quint16 valueLength = in.U16();
    TVersionNode node;
    node.IsText = in.U16() == 1;
    node.Key = in.Sz();
    // The key is padded before the value. "FileVersion" takes 24 bytes with its zero, after 6
    // bytes of header, so the value starts at 32 and not at 30.
    in.AlignTo4(start);
    if (node.IsText) {
        // valueLength counts UTF-16 units, the terminating zero included.
        const qsizetype end = in.Pos + 2 * qsizetype{valueLength};
        // An empty value may lack even the terminating zero, and reading a string then would eat
        // into the next node.
        if (valueLength != 0)
            node.Text = in.Sz();
        // The stated length decides where the value ends, even if a zero came earlier in it.
        in.Pos = end;
    } else {
        // For a binary value the length counts bytes, so it is not doubled.
        node.Bytes = in.Take(valueLength);
    }
    in.AlignTo4(start);
    // A leaf's padding may already have carried Pos past its end, hence the comparison by
    // less-than.
    while (in.Pos < start + length) {
        node.Children.append(ReadVersionNode(in));
        in.AlignTo4(start);
    }
    return node;
}

// The one string table of the version record, which must be Russian, 1251.
const TVersionNode& StringTable(const TVersionNode& root)
{
    // Only the number of tables is checked here; the language and code page in the table's key
    // have a test of their own. The returned reference points into root, which must outlive it.
    const TVersionNode* info = root.Child(QStringLiteral("StringFileInfo"));
    if (!info || info->Children.size() != 1)
        throw std::runtime_error("expected one string table");
    return info->Children.first();
}

// Every text field of the version record with its value; all but the
// company, the versions and the two names stay empty.
QList<std::pair<QString, QString>> ExpectedStrings()
{
    const QString version = QStringLiteral(ORFELKA_VERSION);
    const QString name = QStringLiteral("Орфелька");
    return {
        {QStringLiteral("CompanyName"), QStringLiteral("Разработчики Орфельки")},
        {QStringLiteral("FileDescription"), QString()},
        {QStringLiteral("FileVersion"), version},
        {QStringLiteral("InternalName"), QString()},
        {QStringLiteral("LegalCopyright"), QString()},
        {QStringLiteral("LegalTrademarks"), QString()},
        {QStringLiteral("OriginalFilename"), name},
        {QStringLiteral("ProductName"), name},
        {QStringLiteral("ProductVersion"), version},
        {QStringLiteral("Comments"), QString()},
    };
}

// A missing attribute gives an empty string, which fails against the non-empty values expected
// below.
QString Attribute(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name)).toString();
}

} // namespace

class TestWindowsResources : public QObject {
    Q_OBJECT

private:
    QList<TResource> Resources;
    TVersionNode Version;
    QByteArray FixedInfo;

private slots:
    // Qt Test runs this before the other tests and skips them if it fails, so they can rely on a
    // parsed version record.
    void initTestCase()
    {
        Resources = ReadRes(QStringLiteral(ORFELKA_RES_FILE));
        const QList<TResource> versions = OfType(Resources, RtVersion);
        // Comes before first(), which must not be called on an empty list; a failed QCOMPARE
        // leaves the function.
        QCOMPARE(versions.size(), 1);
        TByteReader in(versions.first().Data);
        Version = ReadVersionNode(in);
        QCOMPARE(Version.Key, QStringLiteral("VS_VERSION_INFO"));
    }

    void fixedInfoGivesTheVersionAndAnApplication()
    {
        TByteReader in(Version.Bytes);
        QCOMPARE(in.U32(), quint32{0xFEEF04BD}); // signature
        in.U32();                                // structure version
        const quint32 ms = (quint32{ORFELKA_VERSION_MAJOR} << 16) | quint32{ORFELKA_VERSION_MINOR};
        const quint32 ls = (quint32{ORFELKA_VERSION_PATCH} << 16) | quint32{ORFELKA_VERSION_TWEAK};
        QCOMPARE(in.U32(), ms); // file version
        QCOMPARE(in.U32(), ls);
        QCOMPARE(in.U32(), ms); // product version
        QCOMPARE(in.U32(), ls);
        in.U32();                       // flags mask
        QCOMPARE(in.U32(), quint32{0}); // flags: no debug, pre-release...
        in.U32();                       // OS
        QCOMPARE(in.U32(), quint32{1}); // VFT_APP
    }

    void theStringTableIsRussianInCodePage1251()
    {
        // The key is the language and the code page in hexadecimal: 0x0419 is Russian and 0x04E3
        // is 1251. The Translation value below must hold the same pair in binary.
        QCOMPARE(StringTable(Version).Key, QStringLiteral("041904E3"));
        const TVersionNode* vars = Version.Child(QStringLiteral("VarFileInfo"));
        QVERIFY(vars);
        const TVersionNode* translation = vars->Child(QStringLiteral("Translation"));
        QVERIFY(translation);
        TByteReader in(translation->Bytes);
        QCOMPARE(in.U16(), quint16{0x0419});
        QCOMPARE(in.U16(), quint16{1251});
        // Nothing may follow the pair, so a second translation would fail here.
        QCOMPARE(in.Pos, in.Size());
    }

    void stringFields_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        for (const auto& [key, value] : ExpectedStrings())
            QTest::newRow(qPrintable(key)) << key << value;
    }

    void stringFields()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const TVersionNode* field = StringTable(Version).Child(key);
        QVERIFY2(field, qPrintable(key));
        // A binary field leaves Text empty and would pass for a field expected to be empty, so the
        // kind is checked first.
        QVERIFY(field->IsText);
        QCOMPARE(field->Text, value);
    }

    // Catches what stringFields cannot see: an extra field, or a second one with the same key, as
    // Child stops at the first. Sorting makes the order of the fields irrelevant.
    void noFieldsBeyondTheKnownOnes()
    {
        QStringList keys;
        for (const TVersionNode& field : StringTable(Version).Children)
            keys.append(field.Key);
        QStringList expected;
        for (const auto& [key, value] : ExpectedStrings())
            expected.append(key);
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected);
    }

    void manifestAsksForThemedControlsAndNoElevation()
    {
        const QList<TResource> manifests = OfType(Resources, RtManifest);
        QCOMPARE(manifests.size(), 1);
        // Windows looks for the manifest of an executable under the number 1.
        QCOMPARE(manifests.first().Id, quint16{1});

        // Optional, to tell an element that never appeared from one without attributes.
        std::optional<QXmlStreamAttributes> controls;
        std::optional<QXmlStreamAttributes> level;
        // An assemblyIdentity outside dependentAssembly describes the program itself and must not
        // be taken for the controls library.
        bool insideDependency = false;
        QStringList scaling;
        QXmlStreamReader xml(manifests.first().Data);
        while (!xml.atEnd()) {
            xml.readNext();
            // Handled before the check below, which skips everything but start elements.
            if (xml.isEndElement() && xml.name() == QLatin1String("dependentAssembly"))
                insideDependency = false;
            if (!xml.isStartElement())
                continue;
            const QStringView name = xml.name();
            if (name == QLatin1String("dependentAssembly"))
                insideDependency = true;
            else if (name == QLatin1String("assemblyIdentity") && insideDependency)
                controls = xml.attributes();
            else if (name == QLatin1String("requestedExecutionLevel"))
                level = xml.attributes();
            else if (name.startsWith(QLatin1String("dpiAware")) || name == QLatin1String("gdiScaling"))
                scaling.append(name.toString());
        }
        // Malformed XML also ends the loop, so the error is checked before the collected values
        // are.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

        QVERIFY(controls);
        QCOMPARE(Attribute(*controls, "type"), QStringLiteral("win32"));
        QCOMPARE(Attribute(*controls, "name"), QStringLiteral("Microsoft.Windows.Common-Controls"));
        QCOMPARE(Attribute(*controls, "version"), QStringLiteral("6.0.0.0"));
        QCOMPARE(Attribute(*controls, "processorArchitecture"), QStringLiteral("*"));
        QCOMPARE(Attribute(*controls, "language"), QStringLiteral("*"));
        QCOMPARE(Attribute(*controls, "publicKeyToken"), QStringLiteral("6595b64144ccf1df"));
        QVERIFY(level);
        QCOMPARE(Attribute(*level, "level"), QStringLiteral("asInvoker"));
        QCOMPARE(Attribute(*level, "uiAccess"), QStringLiteral("false"));
        // The manifest must declare no scaling of its own: dpiAware, dpiAwareness and gdiScaling
        // all land in this list, and the failure message names those found.
        QVERIFY2(scaling.isEmpty(), qPrintable(scaling.join(QLatin1Char(' '))));
    }

    void mainIconHasSixImages()
    {
        const QList<TResource> groups = OfType(Resources, RtGroupIcon);
        QCOMPARE(groups.size(), 1);
        // The group is stored under a string; a numbered one would leave Name empty.
        QCOMPARE(groups.first().Name, QStringLiteral("IDI_ICON1"));

        QList<quint16> iconIds;
        for (const TResource& icon : OfType(Resources, RtIcon))
            iconIds.append(icon.Id);

        TByteReader in(groups.first().Data);
        QCOMPARE(in.U16(), quint16{0}); // reserved
        QCOMPARE(in.U16(), quint16{1}); // icon, not cursor
        const quint16 count = in.U16();
        QStringList images;
        for (quint16 i = 0; i < count; ++i) {
            // The 6-byte header is followed by 14 bytes per image, so six images make 90 bytes in
            // all.
            const QByteArray entry = in.Take(14);
            TByteReader e(entry);
            const auto width = static_cast<uchar>(entry[0]);
            const auto height = static_cast<uchar>(entry[1]);
            // Skips width, height, colour count, a reserved byte and the planes, to reach the bits
            // per pixel.
            e.Pos = 6;
            const quint16 bits = e.U16();
            e.U32(); // bytes in the image
            // The entry ends with the number of the icon resource that holds the image, which must
            // be present in the file.
            QVERIFY(iconIds.contains(e.U16()));
            images.append(QStringLiteral("%1x%2x%3").arg(width).arg(height).arg(bits));
        }
        // Sorted as text, so the order within the group does not matter, while a missing, extra or
        // repeated image still fails.
        images.sort();
        QCOMPARE(images,
                 QStringList({QStringLiteral("16x16x4"), QStringLiteral("16x16x8"), QStringLiteral("32x32x4"),
                              QStringLiteral("32x32x8"), QStringLiteral("48x48x4"), QStringLiteral("48x48x8")}));
    }
};

QTEST_GUILESS_MAIN(TestWindowsResources)
#include "test_windows_resources.moc"
