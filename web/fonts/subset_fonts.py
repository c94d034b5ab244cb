# Makes the web edition's two fonts: the installed faces the desktop draws with, cut down to the
# characters the course shows, as WOFF2, each with the notice its licence asks for (a subset is a
# modified font) and the licence texts beside it.
# Run by servo-course-tool web as: python3 - OUT_DIR TEXT_FILE   (the script on standard input)
import gzip
import os
import subprocess
import sys

try:
    from fontTools import subset
    import brotli  # noqa: F401  (WOFF2 needs it; fail here with a clear message rather than later)
except ImportError as e:
    sys.exit("the web fonts need fontTools with brotli (Debian: apt-get install fonttools python3-brotli): %s" % e)

out_dir, text_file = sys.argv[1], sys.argv[2]
with open(text_file, encoding="utf-8") as f:
    # The private-use marks are shown blank, as on the desktop: no glyph is needed for them.
    text = "".join(sorted({c for c in f.read() if not 0xE000 <= ord(c) <= 0xF8FF and c.isprintable()}))
text += "".join(chr(c) for c in range(0x20, 0x7F))


def read(path):
    if path.endswith(".gz"):
        with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
            return f.read()
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


FACES = [
    {
        "family": "AR PL UMing CN",
        "file": "uming-subset.woff2",
        "licence": "uming-LICENSE.txt",
        "texts": ["/usr/share/doc/fonts-arphic-uming/copyright",
                  "/usr/share/doc/fonts-arphic-uming/license/english/ARPHICPL.TXT.gz"],
        "source": "the Debian package fonts-arphic-uming (upstream: https://www.freedesktop.org/wiki/Software/CJKUnifonts/)",
    },
    {
        "family": "WenQuanYi Zen Hei Mono",
        "file": "wqy-zenhei-mono-subset.woff2",
        "licence": "wqy-zenhei-LICENSE.txt",
        "texts": ["/usr/share/doc/fonts-wqy-zenhei/copyright", "/usr/share/common-licenses/GPL-2"],
        "source": "the Debian package fonts-wqy-zenhei (upstream: http://wenq.org/)",
    },
]


def locate(family):
    found = subprocess.run(["fc-match", "-f", "%{file}\n%{index}\n%{family}", family],
                           capture_output=True, text=True, check=True).stdout.split("\n")
    if len(found) < 3 or family not in found[2].split(","):
        sys.exit("the font %s is not installed (Debian: fonts-arphic-uming, fonts-wqy-zenhei)" % family)
    return found[0], int(found[1] or 0)


for face in FACES:
    path, index = locate(face["family"])
    notice = ("Modified: a subset of %s (%s, face %d), made by servo-course-tool for the web edition of "
              "the servo drive course: only the glyphs of the characters the course shows are kept, the "
              "embedded bitmaps are dropped and the font is stored as WOFF2. Source: %s."
              % (face["family"], os.path.basename(path), index, face["source"]))
    options = subset.Options()
    options.flavor = "woff2"
    options.font_number = index
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    # The notices stay in the Unicode records; the legacy Mac copies repeat them, a few KB a face.
    options.name_legacy = False
    options.notdef_outline = True
    options.drop_tables += ["EBDT", "EBLC", "EBSC"]
    font = subset.load_font(path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    font["name"].setName(notice, 10, 3, 1, 0x409)  # the description record carries the notice
    subset.save_font(font, os.path.join(out_dir, face["file"]), options)
    licence = notice + "\n\n" + "\n\n".join(
        "==== %s ====\n\n%s" % (os.path.basename(t), read(t)) for t in face["texts"])
    with open(os.path.join(out_dir, face["licence"]), "w", encoding="utf-8") as f:
        f.write(licence)
