// What a picture shows, in words, for those who cannot see it: its accessible name and a
// description. The words of each picture are kept beside its drawing (tools/artwork/**/
// *.words.json), so that a redrawn picture and its words change together, and are embedded
// under :/picture_words/.
#pragma once

#include <QImage>
#include <QString>

#include <string>

namespace sc {

struct PictureWords {
    QString name;
    QString description;
    bool empty() const { return name.isEmpty(); }
};

// The words of an embedded picture (":/assets/..."); empty when it has none.
PictureWords pictureWords(const std::string& resource);

// The words travel with the decoded picture, so that a control given another control's picture
// (the splash animation) describes what it now shows.
void attachWords(QImage& picture, const PictureWords& words);
PictureWords attachedWords(const QImage& picture);

} // namespace sc
