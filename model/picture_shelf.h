// Pictures kept for the controls that show them: one pixel buffer per picture and size, shared by
// every control showing it and held explicitly by each; what no control holds any more stays
// within a budget, least recently let go first, so that a page opened again finds its pictures.
#pragma once

#include <QPixmap>
#include <QString>

#include <map>
#include <memory>

namespace sc {

class PictureShelf;

// A control's hold on a shelved picture (or on pixels of its own, which no shelf keeps): the
// shelf keeps the picture at least as long as some hold on it lives.
class HeldPicture {
public:
    HeldPicture() = default;
    explicit HeldPicture(QPixmap own) : m_pixels(std::move(own)) {} // held by this alone
    HeldPicture(HeldPicture&& other) noexcept;
    HeldPicture& operator=(HeldPicture&& other) noexcept;
    HeldPicture(const HeldPicture&) = delete;
    HeldPicture& operator=(const HeldPicture&) = delete;
    ~HeldPicture() { reset(); }

    const QPixmap& pixels() const { return m_pixels; }
    bool isNull() const { return m_pixels.isNull(); }
    void reset(); // lets go

private:
    friend class PictureShelf;
    struct Shelf;
    std::weak_ptr<Shelf> m_shelf;
    QString m_key;
    QPixmap m_pixels;
};

class PictureShelf {
public:
    explicit PictureShelf(qint64 unheldBudgetBytes);
    ~PictureShelf();

    // The picture kept under `key`, held for the caller; null when none is kept.
    HeldPicture take(const QString& key);
    // Keeps `picture` under `key` (replacing what was kept) and holds it for the caller.
    HeldPicture put(const QString& key, QPixmap picture);

    // Drops every picture no control holds, whatever the budget.
    void letGoOfUnheld();

    qint64 keptBytes() const;
    qint64 unheldBytes() const; // of the pictures no control holds
    qint64 budgetBytes() const;

private:
    std::shared_ptr<HeldPicture::Shelf> m_shelf;
};

qint64 bytesOf(const QPixmap& picture);

} // namespace sc
