// Hands the words of the embedded pictures to the renderer. Linked as an object file into every
// program that links this layer (see CMakeLists.txt), so a program that shows the pictures always
// has their words, without a call at each entry point.
#include "artwork/embedded_pictures.h"
#include "model/picture_words.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace sc {
namespace {

// Every words file maps picture files (below assets/) to their name and description.
PictureWordsTable loadAllWords()
{
    PictureWordsTable all;
    const QString prefix = QString::fromUtf8(storedPicturePrefix.data(), storedPicturePrefix.size());
    const QString folder = QString::fromUtf8(pictureWordsFolder.data(), pictureWordsFolder.size());
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject pictures = QJsonDocument::fromJson(file.readAll()).object();
        for (auto p = pictures.begin(); p != pictures.end(); ++p) {
            const QJsonObject words = p.value().toObject();
            all.insert(prefix + p.key(), {words.value("name").toString(), words.value("description").toString()});
        }
    }
    return all;
}

[[maybe_unused]] const bool handedIn = (setPictureWordsSource(loadAllWords), true);

} // namespace
} // namespace sc
