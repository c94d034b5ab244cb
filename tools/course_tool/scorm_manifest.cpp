/*
 * Builds the SCORM imsmanifest.xml for one of two editions. scormVersionNamed turns a text name
 * into the enum, and scormManifest uses it to pick a table of namespace URIs, schema files and
 * attribute spellings. It writes metadata, one organization holding one item, and one resource
 * that lists the given files. Fixed identifiers tie these together: the organizations default
 * names "course", and the item's identifierref names the resource "course-files".
 */
#include "tools/course_tool/scorm_manifest.h"

#include <QUrl>
#include <QXmlStreamWriter>

namespace sc {

namespace {

// Every string that differs between the editions; scormManifest reads them only through the chosen
// entry.
struct Edition {
    const char* contentPackaging; // the default namespace and its schema file
    const char* contentPackagingSchema;
    const char* scormNamespace; // adlcp
    const char* scormSchema;
    // Written verbatim as the text of metadata/schemaversion.
    const char* schemaVersion;
    const char* scormTypeAttribute; // spelled differently by the two editions
};

constexpr Edition scorm12{"http://www.imsproject.org/xsd/imscp_rootv1p1p2", "imscp_rootv1p1p2.xsd",
                          "http://www.adlnet.org/xsd/adlcp_rootv1p2", "adlcp_rootv1p2.xsd", "1.2", "adlcp:scormtype"};
constexpr Edition scorm2004{"http://www.imsglobal.org/xsd/imscp_v1p1", "imscp_v1p1.xsd", "http://www.adlnet.org/xsd/adlcp_v1p3",
                            "adlcp_v1p3.xsd", "2004 4th Edition", "adlcp:scormType"};

} // namespace

// Exact, case-sensitive match with no trimming, so "1.2 " or "2004 4th Edition" give nullopt.
std::optional<ScormVersion> scormVersionNamed(const QString& name)
{
    if (name == QLatin1String("1.2"))
        return ScormVersion::scorm12;
    if (name == QLatin1String("2004"))
        return ScormVersion::scorm2004;
    return std::nullopt;
}

QByteArray scormManifest(ScormVersion version, const QString& title, const QString& courseVersion, const QStringList& files)
{
    // Any value other than scorm12 selects the 2004 table.
    const Edition& e = version == ScormVersion::scorm12 ? scorm12 : scorm2004;
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("manifest"));
    // With a default namespace, every unprefixed element below belongs to the content-packaging
    // namespace of the chosen edition.
    xml.writeDefaultNamespace(QLatin1String(e.contentPackaging));
    xml.writeNamespace(QLatin1String(e.scormNamespace), QStringLiteral("adlcp"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("servo-course"));
    xml.writeAttribute(QStringLiteral("version"), courseVersion);
    // The value holds two namespace and schema-file pairs separated by spaces: four tokens,
    // content packaging first, then adlcp.
    xml.writeAttribute(QStringLiteral("xsi:schemaLocation"), QStringLiteral("%1 %2 %3 %4")
                                                                 .arg(QLatin1String(e.contentPackaging), QLatin1String(e.contentPackagingSchema),
                                                                      QLatin1String(e.scormNamespace), QLatin1String(e.scormSchema)));

    xml.writeStartElement(QStringLiteral("metadata"));
    xml.writeTextElement(QStringLiteral("schema"), QStringLiteral("ADL SCORM"));
    xml.writeTextElement(QStringLiteral("schemaversion"), QLatin1String(e.schemaVersion));
    xml.writeEndElement();

    // One item, one SCO: the course reports its own completion, so no sequencing rules are needed.
    xml.writeStartElement(QStringLiteral("organizations"));
    // Must equal the organization identifier written two lines below, or the LMS finds no default
    // organization.
    xml.writeAttribute(QStringLiteral("default"), QStringLiteral("course"));
    xml.writeStartElement(QStringLiteral("organization"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("course"));
    xml.writeTextElement(QStringLiteral("title"), title);
    xml.writeStartElement(QStringLiteral("item"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("course-item"));
    // Must equal the resource identifier "course-files" written further down.
    xml.writeAttribute(QStringLiteral("identifierref"), QStringLiteral("course-files"));
    xml.writeTextElement(QStringLiteral("title"), title);
    xml.writeEndElement(); // item
    xml.writeEndElement(); // organization
    xml.writeEndElement(); // organizations

    xml.writeStartElement(QStringLiteral("resources"));
    xml.writeStartElement(QStringLiteral("resource"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("course-files"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("webcontent"));
    // The attribute name is written as literal prefixed text; its "adlcp" prefix is declared on
    // the manifest element above.
    xml.writeAttribute(QLatin1String(e.scormTypeAttribute), QStringLiteral("sco"));
    // The start page is always index.html; it is not checked against files here.
    xml.writeAttribute(QStringLiteral("href"), QStringLiteral("index.html"));
    // Files are written in the order given; an empty list leaves the resource with no file
    // element.
    for (const QString& file : files) {
        // The attribute written next attaches to this empty element, because it is still the
        // current element until the next one is started.
        xml.writeEmptyElement(QStringLiteral("file"));
        // As a URL: an LMS that serves the files finds names with spaces or Chinese characters.
        xml.writeAttribute(QStringLiteral("href"), QString::fromLatin1(QUrl::toPercentEncoding(file, "/@")));
    }
    xml.writeEndElement(); // resource
    xml.writeEndElement(); // resources
    xml.writeEndElement(); // manifest
    // All elements are already closed, so this only ends the document; the bytes in out are UTF-8.
    xml.writeEndDocument();
    return out;
}

} // namespace sc
