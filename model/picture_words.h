// What a picture shows, in words, for those who cannot see it: its accessible name and a
// description. The renderer knows neither where the words are kept nor where the pictures are
// embedded: the layer that embeds both hands in a source of the words.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <functional>
#include <string>

namespace sc {

struct PictureWords {
    QString name;
    QString description;
    bool empty() const { return name.isEmpty(); }
};

// Every picture's words, keyed by its resource path.
using PictureWordsTable = QHash<QString, PictureWords>;

// Hands in where the words come from; read once, at the first question. It is handed in before
// the program starts (static initialisation), so that no entry point can forget it.
void setPictureWordsSource(std::function<PictureWordsTable()> source);

// The words of an embedded picture, by its resource path; empty when it has none.
PictureWords pictureWords(const std::string& resource);

// The words travel with the decoded picture, so that a control given another control's picture
// (the splash animation) describes what it now shows.
void attachWords(QImage& picture, const PictureWords& words);
PictureWords attachedWords(const QImage& picture);

} // namespace sc
