// stripemix-fontcut IN.ttf OUT.ttf FIRST LAST [FIRST LAST ...] [CHARS.txt]: cuts a TrueType font
// down to the glyphs of the characters FIRST..LAST of each range (code points, decimal; those
// the font lacks are left out), those of the UTF-8 text in CHARS.txt (the translations'
// characters), and the glyphs they are built from. The
// outlines, metrics and units stay as they were, so text draws exactly as with the whole
// font; glyphs are numbered anew, lose their hinting instructions (which the game never runs),
// and the character map lists those characters alone. Kept:
// head, hhea, maxp, OS/2 (copied), cmap, hmtx, loca, glyf (rewritten), post (format 3).
// Runs at build time; a file it cannot read as such a font stops the build with a message.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the big-endian numbers of a font file: the bytes 01 02 give 0x0102. The wider reads all go
// through u8, so its bounds check covers them too. It holds only a reference, so the bytes must
// outlive it.
struct Reader {
    const Bytes& data;
    std::uint32_t u8(std::size_t at) const {
        if (at >= data.size()) throw std::runtime_error("the file ends too early");
        return data[at];
    }
    std::uint32_t u16(std::size_t at) const { return u8(at) << 8 | u8(at + 1); }
    std::uint32_t u32(std::size_t at) const { return u16(at) << 16 | u16(at + 2); }
};

// Appends the low 16 bits, high byte first. Anything above them is dropped without a word, so
// callers must keep the value in range or mean it to wrap.
void put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}
void put32(Bytes& out, std::uint32_t v) {
    put16(out, v >> 16);
    put16(out, v & 0xffff);
}
// Overwrites two bytes already there. at() throws when they lie outside, and main reports that
// like any other bad font.
void set16(Bytes& out, std::size_t at, std::uint32_t v) {
    out.at(at) = static_cast<std::uint8_t>(v >> 8);
    out.at(at + 1) = static_cast<std::uint8_t>(v);
}

struct Table {
    std::size_t offset = 0, length = 0;
};

// Reads the table directory once, in the constructor, and looks up glyphs, metrics and characters
// on request. It keeps references to the caller's bytes, which must live as long as the Font.
class Font {
public:
    explicit Font(const Bytes& data) : r_{data}, data_(data) {
        const std::uint32_t version = r_.u32(0);
        if (version != 0x00010000 && version != 0x74727565)
            throw std::runtime_error("not a TrueType font");
        const std::uint32_t count = r_.u16(4);
        for (std::uint32_t i = 0; i < count; ++i) {
            // The directory starts after a 12-byte header and has 16 bytes for each table: tag,
            // checksum, offset, length. The record for i = 2 thus starts at byte 44.
            const std::size_t record = 12 + 16 * i;
            std::string tag(data.begin() + static_cast<long>(record),
                            data.begin() + static_cast<long>(record) + 4);
            Table t{r_.u32(record + 8), r_.u32(record + 12)};
            // table() and glyph() build iterator ranges from these numbers with no bounds check of
            // their own against the file, so they depend on this one.
            if (t.offset + t.length > data.size())
                throw std::runtime_error("table " + tag + " lies past the end");
            tables_[tag] = t;
        }
        // OS/2 and post are not demanded, which is why cut() asks has() before it takes them.
        for (const char* needed : {"head", "hhea", "maxp", "cmap", "hmtx", "loca", "glyf"})
            if (!tables_.count(needed))
                throw std::runtime_error(std::string("no ") + needed + " table");
        glyphCount_ = r_.u16(at("maxp") + 4);
        metricCount_ = r_.u16(at("hhea") + 34);
        longLoca_ = r_.u16(at("head") + 50) != 0;
        // metrics() takes 1 from this count to find the last full entry, so zero must not get
        // through.
        if (metricCount_ == 0 || metricCount_ > glyphCount_)
            throw std::runtime_error("bad horizontal metrics");
    }

    std::size_t at(const std::string& tag) const { return tables_.at(tag).offset; }
    bool has(const std::string& tag) const { return tables_.count(tag) != 0; }
    Bytes table(const std::string& tag) const {
        const Table& t = tables_.at(tag);
        return Bytes(data_.begin() + static_cast<long>(t.offset),
                     data_.begin() + static_cast<long>(t.offset + t.length));
    }
    std::uint32_t glyphCount() const { return glyphCount_; }

    // The glyph of a code point from the Unicode BMP map (format 4); 0 when it has none.
    std::uint32_t glyphOf(std::uint32_t codepoint) const {
        const std::size_t cmap = at("cmap");
        const std::uint32_t count = r_.u16(cmap + 2);
        // The first usable map decides: a character it lacks gives 0, and later maps are not
        // tried.
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t platform = r_.u16(cmap + 4 + 8 * i),
                                encoding = r_.u16(cmap + 6 + 8 * i);
            const std::size_t sub = cmap + r_.u32(cmap + 8 + 8 * i);
            if (!((platform == 3 && encoding == 1) || platform == 0) || r_.u16(sub) != 4) continue;
            // The field holds twice the number of segments, hence the halving.
            const std::uint32_t segments = r_.u16(sub + 6) / 2;
            // Four arrays of 16-bit values follow one another: end codes, start codes, deltas,
            // range offsets. The extra 2 steps over a padding word after the end codes, so with 3
            // segments the start codes lie 8 bytes after the end codes.
            const std::size_t ends = sub + 14, starts = ends + 2 * segments + 2;
            const std::size_t deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
            for (std::uint32_t s = 0; s < segments; ++s) {
                // The ends are 16-bit, so a code point above 0xFFFF fits no segment and comes out
                // as 0.
                if (codepoint > r_.u16(ends + 2 * s) || codepoint < r_.u16(starts + 2 * s))
                    continue;
                const std::uint32_t delta = r_.u16(deltas + 2 * s), range = r_.u16(ranges + 2 * s);
                if (range == 0) return (codepoint + delta) & 0xffff;
                // The range offset counts from its own place in the file. With a range of 4 and
                // the second character of the segment, the glyph number lies 4 + 2 = 6 bytes after
                // that entry.
                const std::size_t where =
                    ranges + 2 * s + range + 2 * (codepoint - r_.u16(starts + 2 * s));
                const std::uint32_t glyph = r_.u16(where);
                // A zero in the glyph array means no glyph, and adding the delta would turn it
                // into some other one.
                return glyph == 0 ? 0 : (glyph + delta) & 0xffff;
            }
            return 0;
        }
        throw std::runtime_error("no Unicode character map of format 4");
    }

    // Cuts one glyph's bytes out of glyf. A glyph ends where the next begins, so entry id + 1 is
    // read as well and id must be below the glyph count. Equal ends give empty bytes, as for a
    // space.
    Bytes glyph(std::uint32_t id) const {
        const std::size_t loca = at("loca"), glyf = at("glyf");
        // Short entries store half the offset, so 50 stands for byte 100.
        const std::size_t from = longLoca_ ? r_.u32(loca + 4 * id) : 2 * r_.u16(loca + 2 * id);
        const std::size_t to =
            longLoca_ ? r_.u32(loca + 4 * id + 4) : 2 * r_.u16(loca + 2 * id + 2);
        if (to < from || to > tables_.at("glyf").length)
            throw std::runtime_error("bad glyph location");
        return Bytes(data_.begin() + static_cast<long>(glyf + from),
                     data_.begin() + static_cast<long>(glyf + to));
    }

    // Where each component's glyph number lies in a composite glyph (none for a simple one).
    static std::vector<std::size_t> componentSlots(const Bytes& glyph) {
        std::vector<std::size_t> slots;
        if (glyph.size() < 10) return slots;
        const Reader r{glyph};
        // A negative contour count marks a composite glyph.
        if (static_cast<std::int16_t>(r.u16(0)) >= 0) return slots;
        std::size_t p = 10;
        for (;;) {
            const std::uint32_t flags = r.u16(p);
            // Each component starts with a flags word and then the glyph number. The first starts
            // after the 10-byte glyph header, so its slot is 12.
            slots.push_back(p + 2);
            p += 4 + ((flags & 0x0001) ? 4 : 2);  // arguments are words or bytes
            if (flags & 0x0008)
                p += 2;  // one scale
            else if (flags & 0x0040)
                p += 4;  // x and y scales
            else if (flags & 0x0080)
                p += 8;                    // a 2x2 matrix
            if (!(flags & 0x0020)) break;  // no more components
        }
        return slots;
    }

    // The glyph without its hinting instructions: the game's rasterizer never runs them, and
    // the tables they call on (fpgm, prep, cvt) are not kept.
    static Bytes withoutInstructions(const Bytes& glyph) {
        if (glyph.size() < 10) return glyph;
        const Reader r{glyph};
        const auto contours = static_cast<std::int16_t>(r.u16(0));
        if (contours >= 0) {
            // Two bytes for each contour's last point follow the header, and then comes the length
            // of the instructions: at byte 14 for two contours.
            const std::size_t lengthAt = 10 + 2 * static_cast<std::size_t>(contours);
            const std::size_t instructions = r.u16(lengthAt);
            Bytes out(glyph.begin(), glyph.begin() + static_cast<long>(lengthAt));
            put16(out, 0);
            // Continues after the old length word and the instructions, so the flags and
            // coordinates join straight on to the zero length.
            out.insert(out.end(), glyph.begin() + static_cast<long>(lengthAt + 2 + instructions),
                       glyph.end());
            return out;
        }
        Bytes out = glyph;
        std::size_t p = 10;
        for (;;) {
            const std::uint32_t flags = r.u16(p);
            // With this flag left set, a reader would look for instructions after the last
            // component, where the glyph now ends.
            set16(out, p, flags & ~0x0100u);  // no instructions follow the components
            p += 4 + ((flags & 0x0001) ? 4 : 2);
            if (flags & 0x0008)
                p += 2;
            else if (flags & 0x0040)
                p += 4;
            else if (flags & 0x0080)
                p += 8;
            if (!(flags & 0x0020)) break;
        }
        // p stands just after the last component, so this drops the instructions. The components
        // keep their places, and componentSlots gives the same slots before and after.
        out.resize(p);
        return out;
    }

    // Glyphs past the metric count share the last advance and have only a bearing, kept in a list
    // after the full pairs. With 3 pairs, glyph 5 takes its advance from pair 2 and its bearing
    // from byte 12 + 2 * 2 = 16 of hmtx.
    std::pair<std::uint32_t, std::uint32_t> metrics(std::uint32_t id) const {
        const std::size_t hmtx = at("hmtx");
        const std::uint32_t advance = r_.u16(hmtx + 4 * (std::min(id, metricCount_ - 1)));
        const std::uint32_t bearing =
            id < metricCount_ ? r_.u16(hmtx + 4 * id + 2)
                              : r_.u16(hmtx + 4 * metricCount_ + 2 * (id - metricCount_));
        return {advance, bearing};
    }

private:
    Reader r_;
    const Bytes& data_;
    std::map<std::string, Table> tables_;
    std::uint32_t glyphCount_ = 0, metricCount_ = 0;
    bool longLoca_ = false;
};

// Adds up the table as big-endian 32-bit words, wrapping on overflow. Missing bytes of the last
// word count as zero, so a table has the same sum with or without its padding.
std::uint32_t checksum(const Bytes& table) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < table.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = word << 8 | (i + k < table.size() ? table[i + k] : 0);
        sum += word;
    }
    return sum;
}

// Picks the glyphs and numbers them anew, rewrites the tables that depend on the numbering, then
// lays out the file and its checksums. The numbering has to be complete before any glyph is
// written, because composite glyphs refer to others by number.
Bytes cut(const Bytes& data, const std::set<std::uint32_t>& codePoints) {
    const Font font(data);
    // New numbering: .notdef, the characters' glyphs in code point order, then components.
    std::vector<std::uint32_t> kept{0};
    std::map<std::uint32_t, std::uint32_t> renumbered{{0, 0}};
    // Gives a glyph the next free number the first time it is seen and ignores repeats, so
    // renumbered maps kept[n] back to n throughout.
    auto keep = [&](std::uint32_t id) {
        if (id >= font.glyphCount())
            throw std::runtime_error("a glyph number past the glyph count");
        if (renumbered.emplace(id, static_cast<std::uint32_t>(kept.size())).second)
            kept.push_back(id);
    };
    // The set hands out code points in rising order, and the character map below needs its
    // segments in that order. Two characters may share a glyph: both are listed here, but the
    // glyph is kept once.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> characters;  // code point, old glyph
    for (std::uint32_t c : codePoints)
        if (std::uint32_t g = font.glyphOf(c)) {
            characters.push_back({c, g});
            keep(g);
        }
    // kept grows while this loop runs, so components of components are found too. It therefore
    // goes by index, as push_back can invalidate iterators. Since each glyph enters once, the loop
    // ends.
    for (std::size_t i = 0; i < kept.size(); ++i)
        for (std::size_t slot : Font::componentSlots(font.glyph(kept[i])))
            keep(Reader{font.glyph(kept[i])}.u16(slot));

    Bytes glyf, loca, hmtx;
    for (std::uint32_t old : kept) {
        Bytes g = Font::withoutInstructions(font.glyph(old));
        // The slots still hold the old font's numbers; each becomes the number its glyph has in
        // the new one.
        for (std::size_t slot : Font::componentSlots(g))
            set16(g, slot, renumbered.at(Reader{g}.u16(slot)));
        put32(loca, static_cast<std::uint32_t>(glyf.size()));
        glyf.insert(glyf.end(), g.begin(), g.end());
        while (glyf.size() % 4) glyf.push_back(0);
        auto [advance, bearing] = font.metrics(old);
        // Every glyph gets a full pair, so the metric count in hhea can equal the glyph count.
        put16(hmtx, advance);
        put16(hmtx, bearing);
    }
    // One entry more than there are glyphs: the last glyph's end is read from it.
    put32(loca, static_cast<std::uint32_t>(glyf.size()));
    const auto count = static_cast<std::uint32_t>(kept.size());

    // One segment per character, then the closing one.
    Bytes cmap;
    const auto segments = static_cast<std::uint32_t>(characters.size() + 1);
    // The largest power of two within the segment count, and its exponent, for the map's search
    // fields. With 5 segments they are 4 and 2, and the fields become 8, 2 and 2.
    std::uint32_t power = 1, selector = 0;
    while (power * 2 <= segments) power *= 2, ++selector;
    put16(cmap, 0), put16(cmap, 1), put16(cmap, 3), put16(cmap, 1), put32(cmap, 12);
    // The length is 14 bytes of fixed fields, 2 of padding and 8 for each segment.
    put16(cmap, 4), put16(cmap, 16 + 8 * segments), put16(cmap, 0), put16(cmap, 2 * segments);
    put16(cmap, 2 * power), put16(cmap, selector), put16(cmap, 2 * segments - 2 * power);
    for (auto [c, g] : characters) put16(cmap, c);
    put16(cmap, 0xffff), put16(cmap, 0);
    // The start codes repeat the end codes, as each segment covers a single character.
    for (auto [c, g] : characters) put16(cmap, c);
    put16(cmap, 0xffff);
    // The delta wraps at 16 bits: for character 65 with new glyph 1 it is 0xFFC0, and 65 + 0xFFC0
    // comes back to 1.
    for (auto [c, g] : characters) put16(cmap, (renumbered.at(g) - c) & 0xffff);
    // The closing segment's delta takes 0xFFFF round to glyph 0.
    put16(cmap, 1);
    for (std::uint32_t i = 0; i < segments; ++i) put16(cmap, 0);

    Bytes head = font.table("head"), hhea = font.table("hhea"), maxp = font.table("maxp");
    set16(head, 50, 1);  // long glyph locations
    // The file's checksum adjustment lives here. It must be zero while the sums are taken and is
    // filled in at the very end.
    head.at(8) = head.at(9) = head.at(10) = head.at(11) = 0;
    set16(hhea, 34, count);
    set16(maxp, 4, count);
    // Format 3 carries no glyph names, which would no longer fit the new numbers. From an old
    // table the 28 bytes after the version are kept.
    Bytes post{0, 3, 0, 0};
    if (font.has("post")) {
        Bytes old = font.table("post");
        if (old.size() >= 32)
            post.assign(old.begin() + 4, old.begin() + 32), post.insert(post.begin(), {0, 3, 0, 0});
    }
    std::map<std::string, Bytes> tables{{"cmap", cmap}, {"glyf", glyf}, {"head", head},
                                        {"hhea", hhea}, {"hmtx", hmtx}, {"loca", loca},
                                        {"maxp", maxp}, {"post", post}};
    if (font.has("OS/2")) tables["OS/2"] = font.table("OS/2");

    Bytes out;
    const auto n = static_cast<std::uint32_t>(tables.size());
    std::uint32_t power2 = 1, log2 = 0;
    while (power2 * 2 <= n) power2 *= 2, ++log2;
    put32(out, 0x00010000), put16(out, n), put16(out, 16 * power2), put16(out, log2),
        put16(out, 16 * n - 16 * power2);
    // The first table follows the directory: with 9 tables it starts at 12 + 144 = 156.
    std::size_t offset = 12 + 16 * n, headAt = 0;
    for (const auto& [tag, table] : tables) {  // std::map keeps the tags in the order fonts need
        out.insert(out.end(), tag.begin(), tag.end());
        put32(out, checksum(table)), put32(out, static_cast<std::uint32_t>(offset));
        put32(out, static_cast<std::uint32_t>(table.size()));
        if (tag == "head") headAt = offset;
        // Rounds up to a multiple of 4, so 5 bytes take 8. The padding in the next loop has to
        // agree, or the offsets already written would be wrong.
        offset += (table.size() + 3) / 4 * 4;
    }
    for (const auto& [tag, table] : tables) {
        out.insert(out.end(), table.begin(), table.end());
        while (out.size() % 4) out.push_back(0);
    }
    // Chosen so that the whole file sums to 0xB1B0AFBA once the value is in head.
    const std::uint32_t adjustment = 0xB1B0AFBAu - checksum(out);
    for (int k = 0; k < 4; ++k)
        out[headAt + 8 + static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(adjustment >> (24 - 8 * k));
    return out;
}

}  // namespace

// The code points of a UTF-8 text (a malformed byte stops the build: the file is made by a tool).
std::set<std::uint32_t> codePointsOf(const Bytes& text) {
    std::set<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t lead = text[i];
        // The lead byte tells the length. For C3 A9 it is 2: the lead leaves 3, and 3 << 6 | 0x29
        // gives 0xE9.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if ((lead >= 0x80 && lead < 0xC2) || i + length > text.size())
            throw std::runtime_error("the character list is not UTF-8");
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four.
        std::uint32_t c = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
        for (std::size_t k = 1; k < length; ++k) {
            if ((text[i + k] & 0xC0) != 0x80)
                throw std::runtime_error("the character list is not UTF-8");
            c = c << 6 | (text[i + k] & 0x3Fu);
        }
        // Control characters such as the list's line breaks need no glyph.
        if (c >= 0x20) out.insert(c);
        i += length;
    }
    return out;
}

Bytes readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Digits only, and at least one: "-5" or an empty argument is no number, and main then takes it
// for the character list's name.
bool wholeNumber(const char* text) {
    if (!*text) return false;
    for (const char* c = text; *c; ++c)
        if (*c < '0' || *c > '9') return false;
    return true;
}

int main(int argc, char** argv) {
    // The ranges' numbers, then at most one character list.
    int numbers = 0;
    while (3 + numbers < argc && wholeNumber(argv[3 + numbers])) ++numbers;
    const bool listed = 3 + numbers < argc;
    // The numbers must come in pairs and nothing may follow the list. With IN, OUT, 32, 126 and a
    // list, argc is 6 and 3 + 2 + 1 matches it.
    if (numbers == 0 || numbers % 2 != 0 || 3 + numbers + (listed ? 1 : 0) != argc) {
        std::fprintf(stderr,
                     "usage: stripemix-fontcut IN.ttf OUT.ttf FIRST LAST [FIRST LAST ...] "
                     "[CHARS.txt]\n");
        return 2;
    }
    try {
        const Bytes data = readFile(argv[1]);
        std::set<std::uint32_t> codePoints;
        for (int i = 0; i < numbers; i += 2) {
            const auto first = static_cast<std::uint32_t>(std::atol(argv[3 + i])),
                       last = static_cast<std::uint32_t>(std::atol(argv[4 + i]));
            // Ranges may overlap, since the set keeps each code point once. One whose first number
            // is above its last adds nothing.
            for (std::uint32_t c = first; c <= last; ++c) codePoints.insert(c);
        }
        if (listed)
            for (std::uint32_t c : codePointsOf(readFile(argv[3 + numbers]))) codePoints.insert(c);
        // The new font is finished in memory before the output is opened, so a font that cannot be
        // cut leaves an older output file alone.
        const Bytes out = cut(data, codePoints);
        std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(out.data()),
                   static_cast<std::streamsize>(out.size()));
        if (!file) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stripemix-fontcut: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
