#include "model/picture_words.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace sc {
namespace {

constexpr auto nameKey = "sc.accessibleName";
constexpr auto descriptionKey = "sc.accessibleDescription";

// Every words file maps picture files (below assets/) to their name and description.
QHash<QString, PictureWords> loadAllWords()
{
    QHash<QString, PictureWords> all;
    for (QDirIterator it(":/picture_words", QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject pictures = QJsonDocument::fromJson(file.readAll()).object();
        for (auto p = pictures.begin(); p != pictures.end(); ++p) {
            const QJsonObject words = p.value().toObject();
            all.insert(QStringLiteral(":/assets/") + p.key(),
                       {words.value("name").toString(), words.value("description").toString()});
        }
    }
    return all;
}

} // namespace

PictureWords pictureWords(const std::string& resource)
{
    static const QHash<QString, PictureWords> all = loadAllWords();
    return all.value(QString::fromStdString(resource));
}

void attachWords(QImage& picture, const PictureWords& words)
{
    if (picture.isNull() || words.empty())
        return;
    picture.setText(nameKey, words.name);
    picture.setText(descriptionKey, words.description);
}

PictureWords attachedWords(const QImage& picture)
{
    return {picture.text(nameKey), picture.text(descriptionKey)};
}

} // namespace sc
