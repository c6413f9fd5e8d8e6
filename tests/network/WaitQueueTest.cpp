/*
 * Checks how the wait queue turns frames that arrive in any order into a numbered sequence. A test
 * files frames, drains the queue and compares the numbers read back, starting from order 5. The
 * queue is one shared instance, so the fixture resets it before and after each test to keep frames
 * from crossing over.
 */
#include <gtest/gtest.h>

#include <thread>

#include "foundation/data/Zarn_PlayerData.h"
#include "network/CommunicationInfo.h"
#include "network/CommunicationWaitQueue.h"
#include "wire/FrameReader.h"
#include "wire/FrameWriter.h"

namespace {

using Numbers = std::vector<int>;

class WaitQueueTest : public testing::Test {
protected:
    WaitQueueTest() {
        queue.Reset();
        CommunicationInfo::IsBoardGamePlaying = true;
        queue.SetOrder(5);
    }
    ~WaitQueueTest() override { queue.Reset(); }

    void Arrive(const Numbers& numbers, EPacketType type = EPacketType::BehaviorOrderPacket) {
        for (const int number : numbers) queue.EnqueuePacket(MakeFrame(type, number));
    }
    Numbers Released() {
        Numbers numbers;
        while (const std::optional<Bytes> frame = queue.DequeuePacket()) numbers.push_back(FrameReader(*frame).Int());
        return numbers;
    }

    CommunicationWaitQueue& queue = CommunicationWaitQueue::Instance();
};

TEST_F(WaitQueueTest, HoldsEarlyFramesAndDropsLateOnes) {
    Arrive({7, 6, 3});
    EXPECT_EQ(Released(), Numbers{});
    Arrive({5, 5});
    EXPECT_EQ(Released(), (Numbers{5, 6, 7}));
    EXPECT_EQ(queue.Order(), 8);
}

TEST_F(WaitQueueTest, OnlyTheDirectSetPassesInTheBackground) {
    CommunicationInfo::IsMobileActive = false;
    // Each frame carries its type as its number, so the released list names the types that pass. 2
    // and 4 pass although they are below the order 5, and 5 stays out although it matches.
    for (int type = 0; type < kPacketTypeCount; ++type) Arrive({type}, static_cast<EPacketType>(type));
    EXPECT_EQ(Released(), (Numbers{2, 4, 21, 22, 23, 24, 26, 33, 45, 46, 47, 53, 55}));
    EXPECT_EQ(queue.Order(), 5);
}

TEST_F(WaitQueueTest, PassesInArrivalOrderOutsideAMatchAndWhileReconnecting) {
    Zarn_PlayerData::NeedReConnection = true;
    Arrive({9, 1});
    // Each passing frame moves the order on by one, from 5 to 7, whatever its own number.
    EXPECT_EQ(queue.Order(), 7);
    Zarn_PlayerData::NeedReConnection = false;
    CommunicationInfo::IsBoardGamePlaying = false;
    Arrive({8, 2});
    EXPECT_EQ(queue.Order(), 7);
    EXPECT_EQ(Released(), (Numbers{9, 1, 8, 2}));
}

TEST_F(WaitQueueTest, NoHeldFrameReachesTheNextMatch) {
    Arrive({6});
    queue.ResetOrder();
    Arrive({0, 1, 2, 3, 4, 5});
    // Had 6 stayed held, it would follow 5 here as a seventh frame.
    EXPECT_EQ(Released(), (Numbers{0, 1, 2, 3, 4, 5}));
}

TEST_F(WaitQueueTest, HoldsNoMoreThanItsLimit) {
    for (int number = 6; number < 3000; ++number) Arrive({number});
    // Frame 5 closes the gap before the held ones and accounts for the + 1 below.
    Arrive({5});
    EXPECT_EQ(Released().size(), CommunicationWaitQueue::kMaxHeldFrames + 1);
}

TEST_F(WaitQueueTest, KeepsTheOrderWhileAnotherThreadFiles) {
    constexpr int kEnd = 1005;
    const std::jthread receiver([this] {
        // Each pair is filed in reverse, 6 before 5, so the even number has to wait for the odd
        // one.
        for (int number = 5; number < kEnd; number += 2) Arrive({number + 1, number});
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int next = 5; next < kEnd;) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        for (const int number : Released()) ASSERT_EQ(number, next++);
    }
}

}  // namespace
