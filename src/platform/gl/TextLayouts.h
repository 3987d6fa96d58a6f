// Laid-out lines of text kept from frame to frame: a label is laid out again only when its
// text, size or place changes, and what no frame asked for is let go at the frame's end.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gl/FontAtlas.h"

class TextLayouts {
public:
    explicit TextLayouts(const FontAtlas& font) : font_(font) {}

    // The quads FontAtlas::layout gives for these arguments.
    const std::vector<QuadVertex>& layout(const std::string& text, Vec2 centre, float z,
                                          float lineHeight, bool yUp, bool padlockForH) {
        Entry& entry = entries_[Key{text, centre.x, centre.y, z, lineHeight, yUp, padlockForH}];
        if (entry.usedInFrame < 0)
            font_.layout(entry.quads, text, centre, z, lineHeight, yUp, padlockForH);
        entry.usedInFrame = frame_;
        return entry.quads;
    }

    void endFrame() {
        for (auto it = entries_.begin(); it != entries_.end();)
            it = it->second.usedInFrame == frame_ ? std::next(it) : entries_.erase(it);
        ++frame_;
    }

private:
    using Key = std::tuple<std::string, float, float, float, float, bool, bool>;
    struct Entry {
        std::vector<QuadVertex> quads;
        long usedInFrame = -1;
    };
    const FontAtlas& font_;
    std::map<Key, Entry> entries_;
    long frame_ = 0;
};
