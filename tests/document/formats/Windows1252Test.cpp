/*
 * Checks the conversion between Windows-1252 bytes and text in both directions, first over all 256
 * byte values and then on chosen characters, including some that no byte can stand for.
 */
#include "document/formats/Windows1252.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

TEST(Windows1252, EveryByteSurvivesADecodeAndEncode) {
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    const QString text = DecodeWindows1252(all);
    // One character for each byte, undefined ones included; a dropped or merged byte would show
    // here before the way back is tried.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(EncodeWindows1252(text), all);
}

TEST(Windows1252, MapsTheCodePagesCharacters) {
    const struct {
        char16_t character;
        std::optional<char> byte; // nothing: the code page cannot hold it
    } cases[] = {
        {u'A', 'A'},
        {0x00E9, char(0xE9)}, // é
        {0x00A0, char(0xA0)},
        {0x20AC, char(0x80)}, // €
        {0x201A, char(0x82)},
        {0x2122, char(0x99)}, // ™
        {0x0178, char(0x9F)},
        {0x0081, char(0x81)}, // undefined, kept as itself
        {0x009D, char(0x9D)},
        {0x0080, std::nullopt}, // C1 control, 0x80 is the euro
        {0x0099, std::nullopt},
        {0x0100, std::nullopt}, // Ā
        {0x2713, std::nullopt}, // ✓
    };
    for (const auto& c : cases) {
        const QString text(QChar(c.character));
        const auto encoded = EncodeWindows1252(text);
        ASSERT_EQ(encoded.has_value(), c.byte.has_value()) << int(c.character);
        // For a character the code page lacks, the empty result was the whole check, and there is
        // nothing in `encoded` to dereference.
        if (!c.byte)
            continue;
        EXPECT_EQ(*encoded, QByteArray(1, *c.byte)) << int(c.character);
        EXPECT_EQ(DecodeWindows1252(*encoded), text) << int(c.character);
    }
}

} // namespace
} // namespace tintory
