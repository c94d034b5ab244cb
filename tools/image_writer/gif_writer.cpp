/*
 * Writes a GIF89a file from an 8-bit indexed image: header, a 256-entry global colour table padded
 * with black, one image descriptor covering the whole frame, the LZW data, then the trailer. lzw
 * builds the code dictionary as it reads the pixels row by row and sends variable-width codes to a
 * CodeStream. CodeStream packs the codes least significant bit first into data sub-blocks and
 * closes them with a zero-length block.
 */
#include "tools/image_writer/picture_writer.h"

#include <unordered_map>

namespace sc {
namespace {

// Variable-width LZW codes packed least significant bit first into 255-byte sub-blocks.
class CodeStream {
public:
    explicit CodeStream(QByteArray& out) : m_out(out) {}
    // Bits pile up in m_acc above those still pending, and each full byte goes out at once, so at
    // most 7 bits are left over.
    void put(int code, int width)
    {
        m_acc |= quint32(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            byte(char(m_acc & 0xff));
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    // Writes any leftover bits as a final byte, the last partial block, then the zero-length block
    // terminator.
    void finish()
    {
        if (m_bits > 0)
            byte(char(m_acc & 0xff));
        flushBlock();
        m_out.append('\0');
    }

private:
    // A sub-block's length byte can be at most 255, so a full block is flushed at once.
    void byte(char b)
    {
        m_block.append(b);
        if (m_block.size() == 255)
            flushBlock();
    }
    void flushBlock()
    {
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size())).append(m_block);
        m_block.clear();
    }
    QByteArray& m_out;
    QByteArray m_block;
    quint32 m_acc = 0;
    int m_bits = 0;
};

void lzw(QByteArray& out, const QImage& image)
{
    // With 8-bit pixels, codes 0 to 255 are the pixels themselves, 256 clears the table and 257
    // ends the data. New entries start at 258 with 9-bit codes.
    constexpr int minCodeSize = 8, clear = 256, end = 257;
    out.append(char(minCodeSize));
    CodeStream codes(out);
    std::unordered_map<quint32, int> table; // (prefix code << 8 | byte) -> code
    int next = end + 1, width = minCodeSize + 1;
    codes.put(clear, width);
    int prefix = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const uchar k = line[x];
            // The first pixel only starts a prefix; nothing is emitted for it yet.
            if (prefix < 0) {
                prefix = k;
                continue;
            }
            const quint32 key = quint32(prefix) << 8 | k;
            if (auto it = table.find(key); it != table.end()) {
                prefix = it->second;
                continue;
            }
            codes.put(prefix, width);
            // Once the 12-bit code space is used up, a clear code resets the table and the code
            // width.
            if (next == 4096) {
                codes.put(clear, width);
                table.clear();
                next = end + 1;
                width = minCodeSize + 1;
            } else {
                table.emplace(key, next);
                // When the code just assigned reaches 2^width, later codes use one more bit, up to
                // the 12-bit limit.
                if (next == (1 << width) && width < 12)
                    ++width;
                ++next;
            }
            prefix = k;
        }
    }
    // Emits the pending prefix; an empty image emits none.
    if (prefix >= 0)
        codes.put(prefix, width);
    codes.put(end, width);
    codes.finish();
}

} // namespace

QByteArray encodeGif(const QImage& image)
{
    Q_ASSERT(image.format() == QImage::Format_Indexed8);
    const quint16 w = quint16(image.width()), h = quint16(image.height());
    QByteArray out("GIF89a");
    auto put16 = [&](quint16 v) { out.append(char(v & 0xff)).append(char(v >> 8)); };
    put16(w);
    put16(h);
    out.append(char(0xF7)).append('\0').append('\0'); // global table of 256, 8-bit resolution
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < image.colorCount() ? image.color(i) : qRgb(0, 0, 0);
        out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    // Image descriptor at position 0,0 with the full size. The zero flag byte means no local table
    // and no interlacing.
    out.append(char(0x2C));
    put16(0);
    put16(0);
    put16(w);
    put16(h);
    out.append('\0');
    lzw(out, image);
    out.append(char(0x3B));
    return out;
}

} // namespace sc
