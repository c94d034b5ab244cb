/*
 * Shares one pixmap per key among its holders, counting holds, and keeps pictures nobody holds
 * within a byte budget. PictureShelf owns the shared Shelf state, while each HeldPicture keeps
 * only a weak reference, so a hold that outlives the shelf just drops its pixels. take and put add
 * a hold, and reset, which the destructor calls, removes one; the last removal stamps the entry
 * from the clock and trims.
 */
#include "model/picture_shelf.h"

#include <algorithm>
#include <vector>

namespace sc {

struct HeldPicture::Shelf {
    struct Kept {
        QPixmap picture;
        int holds = 0;
        quint64 letGo = 0; // orders the unheld ones, least recently let go first
    };
    std::map<QString, Kept> kept;
    quint64 clock = 0;
    qint64 budget = 0;

    HeldPicture hold(const std::shared_ptr<Shelf>& self, const QString& key, Kept& k)
    {
        ++k.holds;
        HeldPicture held;
        held.m_shelf = self;
        held.m_key = key;
        held.m_pixels = k.picture;
        return held;
    }

    void letGo(const QString& key)
    {
        auto it = kept.find(key);
        // An unknown key or a remaining hold ends here; only the last let-go makes the entry
        // unheld.
        if (it == kept.end() || --it->second.holds > 0)
            return;
        it->second.letGo = ++clock;
        trim();
    }

    void trim()
    {
        std::vector<std::map<QString, Kept>::iterator> unheld;
        qint64 bytes = 0;
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->second.holds == 0) {
                unheld.push_back(it);
                bytes += bytesOf(it->second.picture);
            }
        // Oldest let-go first: with a budget of 1000 bytes and unheld A (600 bytes, stamp 1) and B
        // (600, stamp 2), the total 1200 exceeds it, so A goes, 600 fits and B stays.
        std::ranges::sort(unheld, {}, [](const auto& it) { return it->second.letGo; });
        for (auto it : unheld) {
            if (bytes <= budget)
                break;
            bytes -= bytesOf(it->second.picture);
            kept.erase(it);
        }
    }
};

HeldPicture::HeldPicture(HeldPicture&& other) noexcept
    : m_shelf(std::move(other.m_shelf)), m_key(std::move(other.m_key)), m_pixels(std::move(other.m_pixels))
{
    // Emptying the source keeps its destructor from letting go of the hold a second time.
    other.m_shelf.reset();
    other.m_pixels = QPixmap();
}

HeldPicture& HeldPicture::operator=(HeldPicture&& other) noexcept
{
    if (this != &other) {
        // The hold this object had is let go before it takes over the other's.
        reset();
        m_shelf = std::move(other.m_shelf);
        m_key = std::move(other.m_key);
        m_pixels = std::move(other.m_pixels);
        other.m_shelf.reset();
        other.m_pixels = QPixmap();
    }
    return *this;
}

void HeldPicture::reset()
{
    m_pixels = QPixmap(); // this copy first: the shelf may drop the last one
    if (auto shelf = m_shelf.lock())
        shelf->letGo(m_key);
    m_shelf.reset();
    m_key.clear();
}

PictureShelf::PictureShelf(qint64 unheldBudgetBytes) : m_shelf(std::make_shared<HeldPicture::Shelf>())
{
    m_shelf->budget = unheldBudgetBytes;
}

PictureShelf::~PictureShelf() = default;

HeldPicture PictureShelf::take(const QString& key)
{
    auto it = m_shelf->kept.find(key);
    return it == m_shelf->kept.end() ? HeldPicture() : m_shelf->hold(m_shelf, key, it->second);
}

HeldPicture PictureShelf::put(const QString& key, QPixmap picture)
{
    // operator[] keeps an existing entry's hold count, so earlier holders stay counted while they
    // keep their own copy of the old pixels.
    auto& k = m_shelf->kept[key];
    k.picture = std::move(picture);
    HeldPicture held = m_shelf->hold(m_shelf, key, k);
    m_shelf->trim();
    return held;
}

void PictureShelf::letGoOfUnheld()
{
    std::erase_if(m_shelf->kept, [](const auto& entry) { return entry.second.holds == 0; });
}

qint64 PictureShelf::keptBytes() const
{
    qint64 bytes = 0;
    for (const auto& [key, k] : m_shelf->kept)
        bytes += bytesOf(k.picture);
    return bytes;
}

qint64 PictureShelf::unheldBytes() const
{
    qint64 bytes = 0;
    for (const auto& [key, k] : m_shelf->kept)
        if (k.holds == 0)
            bytes += bytesOf(k.picture);
    return bytes;
}

qint64 PictureShelf::budgetBytes() const
{
    return m_shelf->budget;
}

qint64 bytesOf(const QPixmap& picture)
{
    // Estimated from size and depth: 100×50 pixels at depth 32 give 20000 bytes.
    return qint64(picture.width()) * picture.height() * picture.depth() / 8;
}

} // namespace sc
