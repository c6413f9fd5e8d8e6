/*
 * Checks the wire layer: reading typed fields from a frame, refusing bad ones with FrameError,
 * cutting a received stream into frames, and the byte and buffer helpers. Most frames come from
 * MakeFrame, so writer and reader check each other, while a frame written out in hex pins the
 * layout itself. The size limit is tested at its edge, at 8000 bytes and at one more.
 */
#include <gtest/gtest.h>

#include <set>

#include "Hex.h"
#include "network/IOBuffer.h"
#include "wire/ExClass.h"
#include "wire/FrameReader.h"
#include "wire/FrameSplitter.h"
#include "wire/FrameWriter.h"

namespace {

constexpr EPacketType kAnyType = EPacketType::DeleteFriend;

std::vector<Bytes> Split(FrameSplitter& splitter, ByteView received) {
    splitter.Append(received);
    std::vector<Bytes> frames;
    while (std::optional<Bytes> frame = splitter.Next()) frames.push_back(*frame);
    return frames;
}

TEST(FrameReader, ReadsFieldAfterField) {
    const Bytes frame =
        Hex("4D 26000000 00000000  07000000 0C FEFFFFFF 0F 02 0C 00000000 0E 0C 03000000 0E EAB080 0F 00 0E '<EOF>'");
    // Each read continues where the last one stopped, so the calls must follow the order of the
    // fields. FEFFFFFF is -2 with the lowest byte first, and the 03000000 before EAB080 counts
    // UTF-8 bytes, not characters.
    FrameReader reader(frame);
    EXPECT_EQ(reader.Type(), EPacketType::BehaviorOrderPacket);
    EXPECT_EQ(reader.OrderNumber(), 7);
    EXPECT_EQ(reader.Int(), -2);
    EXPECT_TRUE(reader.Bool());
    EXPECT_EQ(reader.Text(), "");
    EXPECT_EQ(reader.Text(), "가");
    EXPECT_FALSE(reader.IsAtEnd());
    EXPECT_FALSE(reader.Bool());
    EXPECT_TRUE(reader.IsAtEnd());
}

TEST(FrameReader, RefusesWhatTheFrameDoesNotHold) {
    const auto refuses = [](const Bytes& frame, auto read) {
        // The reader is built outside EXPECT_THROW, so the frame itself must be accepted and only
        // the read may throw.
        FrameReader reader(frame);
        EXPECT_THROW(std::invoke(read, reader), FrameError);
    };
    refuses(MakeFrame(kAnyType), &FrameReader::OrderNumber);
    refuses(MakeFrame(kAnyType), &FrameReader::Bool);
    for (const int length : {-1, 5, INT_MAX, INT_MIN}) {
        refuses(MakeFrame(kAnyType, length, 0), &FrameReader::Text);
        refuses(MakeFrame(kAnyType, length, 0), &FrameReader::Count);
    }
    // 2025 is no leap year, so the day is refused although each number is plausible by itself.
    refuses(MakeFrame(kAnyType, 2025, 2, 29, 0, 0, 0), &FrameReader::Date);
    refuses(MakeFrame(kAnyType, INT_MIN, INT_MIN, 1, 0, 0, 0), &FrameReader::Date);
    refuses(MakeFrame(kAnyType, 5), [](FrameReader& reader) { return reader.Int(1, 4); });
    EXPECT_THROW(FrameReader(Hex("4D 00000000 '<EOF>'")), FrameError);

    EXPECT_EQ(FrameReader(MakeFrame(kAnyType, 2, true, true)).Count(), 2);
    EXPECT_FALSE(FrameReader(MakeFrame(kAnyType, DateTime{})).Date().IsSet());
}

TEST(FrameReader, ReplacesMalformedText) {
    // Each byte that fits no character becomes one replacement mark, two for C0 80. The literal is
    // split because b and c are hex digits and would otherwise be taken into the escape before
    // them.
    EXPECT_EQ(FrameReader(MakeFrame(kAnyType,
                                    "a\xFF"
                                    "b\xC0\x80"
                                    "c\xEA\xB0"))
                  .Text(),
              "a�b��c��");
}

TEST(FrameWriter, FillsTheSizeLimitAndNoMore) {
    constexpr int kLongestText = 8000 - 15 - 5;
    EXPECT_EQ(MakeFrame(kAnyType, std::string(kLongestText, 'x')).size(), 8000U);
    EXPECT_THROW(MakeFrame(kAnyType, std::string(kLongestText + 1, 'x')), FrameError);
}

TEST(FrameSplitter, GivesTheSameFramesWhereverTheStreamIsCut) {
    // The text of the last frame is the terminator short of its final character, which must not be
    // mistaken for the end of the frame.
    const std::vector<Bytes> frames = {MakeFrame(kAnyType, 1, false), MakeFrame(kAnyType), MakeFrame(kAnyType, "<EOF")};
    Bytes stream;
    for (const Bytes& frame : frames) stream.insert(stream.end(), frame.begin(), frame.end());

    // Both ends are included, so one half is empty at the first and at the last cut.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameSplitter splitter;
        std::vector<Bytes> found = Split(splitter, ByteView(stream).first(cut));
        for (const Bytes& frame : Split(splitter, ByteView(stream).subspan(cut))) found.push_back(frame);
        EXPECT_EQ(found, frames) << "cut at " << cut;
    }
}

TEST(FrameSplitter, TakesTheLargestFrameButNoLargerOrSmallerOne) {
    Bytes frame = MakeFrame(kAnyType, std::string(7980, 'x'));
    FrameSplitter largest, larger, smaller;
    // 7980 characters and 20 bytes around them make 8000. One byte short, the splitter must wait
    // rather than throw.
    EXPECT_TRUE(Split(largest, ByteView(frame).first(7999)).empty());
    EXPECT_EQ(Split(largest, ByteView(frame).last(1)).size(), 1U);
    frame.insert(frame.begin() + 20, 'x');
    EXPECT_THROW(Split(larger, frame), FrameError);
    EXPECT_THROW(Split(smaller, Hex("4D '<EOF>'")), FrameError);
}

TEST(ByteHelpers, FloatsAndTrailingZeros) {
    Bytes bytes(4);
    ByteConverter::FromFloat(-1.5F, bytes, 0);
    EXPECT_EQ(bytes, Hex("0000C0BF"));
    EXPECT_EQ(ByteConverter::ToFloat(bytes, 0), -1.5F);
    // Trailing zeros count as free room: 03 lands on the last 00, while the zero between 01 and 02
    // is data and stays.
    EXPECT_EQ(ExClass::AddTo(Hex("01 00 02 00"), Hex("03 00")), Hex("01 00 02 03"));
    EXPECT_EQ(ExClass::AddTo(Hex("00 00"), Hex("03 00")), Hex("03 00"));
}

TEST(IOBuffer, NeverHandsOneBufferToTwoTakers) {
    IOBuffer::Buffer& used = IOBuffer::Dequeue();
    used[5] = 1;
    IOBuffer::Enqueue(used);
    IOBuffer::Enqueue(used);

    // All leases are held at once, so a buffer handed out twice would leave fewer than 100
    // addresses in the set.
    const std::vector<IOBuffer::Lease> leases(100);
    std::set<IOBuffer::Buffer*> distinct;
    for (const IOBuffer::Lease& lease : leases) {
        distinct.insert(&lease.buffer);
        EXPECT_EQ(ExClass::RealLength(lease.buffer), 0);
    }
    EXPECT_EQ(distinct.size(), leases.size());
}

}  // namespace
