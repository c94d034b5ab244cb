#include "tools/course_tool/scorm_zip.h"

#include <zlib.h>

#include <cstdint>

namespace sc {

namespace {

constexpr uint16_t utf8Names = 1u << 11;
constexpr uint16_t stored = 0;
constexpr uint16_t deflated = 8;
constexpr uint16_t version20 = 20; // needed to extract: deflate
constexpr uint16_t dosDate1980 = (0 << 9) | (1 << 5) | 1;

void put16(QByteArray& out, uint32_t v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void put32(QByteArray& out, uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// Raw deflate (no zlib header), as zip wants it; empty when it does not help.
QByteArray deflateRaw(const QByteArray& in)
{
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out(int(deflateBound(&z, uLong(in.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int result = deflate(&z, Z_FINISH);
    out.resize(int(z.total_out));
    deflateEnd(&z);
    if (result != Z_STREAM_END || out.size() >= in.size())
        return {};
    return out;
}

} // namespace

QByteArray zipArchive(const std::vector<ZipEntry>& entries)
{
    QByteArray archive;
    QByteArray directory;
    for (const ZipEntry& entry : entries) {
        const QByteArray name = entry.path.toUtf8();
        const uint32_t crc = uint32_t(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(entry.bytes.constData()), uInt(entry.bytes.size())));
        QByteArray body = deflateRaw(entry.bytes);
        const uint16_t method = body.isEmpty() ? stored : deflated;
        if (method == stored)
            body = entry.bytes;
        const auto offset = uint32_t(archive.size());

        // What the local header and the central directory's entry share, from "version needed" on.
        QByteArray common;
        put16(common, version20);
        put16(common, utf8Names);
        put16(common, method);
        put16(common, 0); // time 00:00:00
        put16(common, dosDate1980);
        put32(common, crc);
        put32(common, uint32_t(body.size()));
        put32(common, uint32_t(entry.bytes.size()));
        put16(common, uint32_t(name.size()));
        put16(common, 0); // extra field

        put32(archive, 0x04034b50);
        archive += common;
        archive += name;
        archive += body;

        put32(directory, 0x02014b50);
        put16(directory, (3u << 8) | version20); // made by: Unix, so the modes below are read
        directory += common;
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, uint32_t(0100644) << 16); // a regular file, rw-r--r--
        put32(directory, offset);
        directory += name;
    }
    const auto directoryOffset = uint32_t(archive.size());
    archive += directory;
    put32(archive, 0x06054b50);
    put16(archive, 0); // this disk
    put16(archive, 0); // the directory's disk
    put16(archive, uint32_t(entries.size()));
    put16(archive, uint32_t(entries.size()));
    put32(archive, uint32_t(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, 0); // comment
    return archive;
}

} // namespace sc
