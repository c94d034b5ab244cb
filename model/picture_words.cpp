/*
 * Looks up a picture's accessible name and description in a table from a settable source, and
 * stores them in the image's own text under two fixed keys.
 */
#include "model/picture_words.h"

namespace sc {
namespace {

constexpr auto nameKey = "sc.accessibleName";
constexpr auto descriptionKey = "sc.accessibleDescription";

std::function<PictureWordsTable()>& wordsSource()
{
    static std::function<PictureWordsTable()> source;
    return source;
}

} // namespace

void setPictureWordsSource(std::function<PictureWordsTable()> source)
{
    wordsSource() = std::move(source);
}

PictureWords pictureWords(const std::string& resource)
{
    // Loaded once at the first call: a source set afterwards is never asked, and with none the
    // table is empty.
    static const PictureWordsTable all = wordsSource() ? wordsSource()() : PictureWordsTable{};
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
