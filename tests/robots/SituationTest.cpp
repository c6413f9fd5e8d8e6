// Small boards, played out by the real state machines, physics and clips.
//
// A picture shows rows across the middle of the board from its left edge: robots A to D, floor ".", pits "O", walls
// "|", electric traps "!", coins "c", repair kits "k", boxes "m" with a shield in them, and time bombs "t". The states
// are as StateOf writes them; an unhurt robot that has nothing is left out. "+cpu" makes a computer player.
#include <sstream>

#include "robots/BattleTest.h"

namespace {

using Picture = std::vector<std::string>;

// One order for one lettered robot, in the terms of a picture. The letter becomes a player number
// only when the round is played, because that number depends on the seating.
struct Order {
    char robot;
    BehaviourType type;
    int range;
    Vector3 direction;
};

// Positive x runs to the right of a picture and positive z towards its first line, so this leads
// from a lower left square to the one diagonally above it.
const Vector3 kUpRight{0.7F, 0, 0.7F};

Order Move(int range, const Vector3& direction = kRight, char robot = 'A') {
    return {robot, BehaviourType::Move, range, direction};
}
Order Attack(int range, const Vector3& direction = kRight, char robot = 'A') {
    return {robot, BehaviourType::Attack, range, direction};
}
// A round in which nobody acts, although it names A as its player. It lets things that count
// rounds go on: a bomb that A throws in the first round goes off in the second pass after it.
const Order kPass{'A', BehaviourType::None, 0, {0, 0, 0}};

// One row of the tables below. Both pictures need the same number of lines, since the line count
// decides which board rows they cover. Lines may differ in length, and a lone "." is enough to
// keep the others in place.
struct Situation {
    const char* name;
    Picture before;
    // Words such as "B:2+BOMB", parted by spaces: the robot, one digit of hits, then its cards or
    // "cpu". Each robot named here must stand in the picture before.
    std::string statesBefore;
    // One round each.
    std::vector<Order> orders;
    Picture after;
    // Compared as a whole string, so robots come in the order A to D, and one that ends unhurt
    // with nothing must be left out. An "x" stands for a robot that was destroyed.
    std::string statesAfter;
};

// GoogleTest finds this by its signature, and PrintToStringParamName turns the output into the
// test's name. The names must therefore be made of letters, digits or underscores and be unique
// within one table.
void PrintTo(const Situation& situation, std::ostream* out) {
    *out << situation.name;
}

// clang-format off
const Situation kMoves[] = {
    {"Plain",            {"A . . ."},     "",    {Move(3)},           {". . . A"},     ""},
    {"OffTheEdge",       {". A"},         "",    {Move(4, kLeft)},    {"A ."},         ""},
    {"AgainstTheEdge",   {"A ."},         "",    {Move(2, kLeft)},    {"A ."},         ""},
    {"IntoAWall",        {"A . .|."},     "",    {Move(4)},           {". . A|."},     ""},
    {"AgainstAWall",     {"A|."},         "",    {Move(1)},           {"A|."},         ""},
    {"ThroughATrap",     {"A .!. ."},     "",    {Move(3)},           {". .!. A"},     "A:1"},
    {"ThroughTwoTraps",  {"A!.!. ."},     "",    {Move(3)},           {".!.!. A"},     "A:2"},
    {"KilledByATrap",    {"A .!. ."},     "A:2", {Move(3)},           {". .!. ."},     "A:x"},
    {"IntoAPit",         {"A . O ."},     "",    {Move(3)},           {". . O ."},     "A:x"},
    {"OverItems",        {"A k m c ."},   "A:2", {Move(4)},           {". . . c A"},   "A:1+SHIELD"},
    {"OverARefusedBox",  {"A m ."}, "A:0+SHIELD", {Move(2)},          {". . A"},       "A:0+SHIELD"},
    {"OfNoKnownKind",    {"A ."},         "", {{'A', BehaviourType::Both, 1, kRight}}, {"A ."}, ""},
    {"DiagonalPastAPitAndARobot", {". . .", "O . .", "A B ."}, "", {Move(2, kUpRight)}, {". . A", "O . .", ". B ."}, ""},
    {"DiagonalIntoWallEnds",      {". .|.", ". .|.", "A . ."}, "", {Move(2, kUpRight)}, {". .|.", ". A|.", ". . ."}, ""},
    {"DiagonalPastATrap",         {". . .", ".!. .", "A!. ."}, "", {Move(2, kUpRight)}, {". . A", ".!. .", ".!. ."}, ""},
};

// A pushed robot stays one tile ahead of the mover: in PastTheMoversGoal A goes from column 0 to 3
// and B from 1 to 4. When the front robot can go no further, everyone behind stops as well. An
// anchor is used up by holding its robot in place, but is kept where a wall would have held the
// robot anyway. A robot pushed into a pit earns the pusher a point, while in TrapGetsTheKill the
// trap makes the third hit and nobody scores.
const Situation kPushes[] = {
    {"OneTile",           {"A B ."},         "",           {Move(1)}, {". A B"},         ""},
    {"PastTheMoversGoal", {"A B . . ."},     "",           {Move(3)}, {". . . A B"},     ""},
    {"Diagonal", {". . .", ". B .", "A . ."}, "", {Move(1, kUpRight)}, {". . B", ". A .", ". . ."}, ""},
    {"AgainstTheEdge",    {"B . A"},         "",    {Move(2, kLeft)}, {"B A ."},         ""},
    {"UpToTheEdge",       {". . B A"},       "",    {Move(3, kLeft)}, {"B A . ."},       ""},
    {"AgainstAWall",      {"A . B|."},       "",           {Move(3)}, {". A B|."},       ""},
    {"UpToAWall",         {"A B . .|."},     "",           {Move(4)}, {". . A B|."},     ""},
    {"Anchored",          {"A . B ."},       "B:0+ANCHOR", {Move(3)}, {". A B ."},       ""},
    {"AnchorKeptAtAWall", {"A B|."},         "B:0+ANCHOR", {Move(1)}, {"A B|."},         "B:0+ANCHOR"},
    {"IntoAPit",          {"A B O"},         "",           {Move(1)}, {". A O"},         "A:0+vp B:x"},
    {"FollowedIntoAPit",  {"A B O"},         "",           {Move(2)}, {". . O"},         "A:x+vp B:x"},
    {"EndsAtATrap",       {"A B!. . ."},     "",           {Move(3)}, {". A!B . ."},     "A:1 B:1"},
    {"TrapGetsTheKill",   {"A B!. ."},       "B:2",        {Move(1)}, {". A!. ."},       "B:x"},
    {"OverItems",         {"A B k m"},       "B:1",        {Move(2)}, {". . A B"},       "B:0+SHIELD"},
    {"ChainOfThree",      {"A B C ."},       "",           {Move(1)}, {". A B C"},       ""},
    {"ChainOfFour",       {"A B C D ."},     "",           {Move(1)}, {". A B C D"},     ""},
    {"LongChain",         {"A B C . ."},     "",           {Move(2)}, {". A B . C"},     ""},
    {"ChainWithGaps",     {"A B . C D . . ."}, "",         {Move(3)}, {". . A B C . D ."}, ""},
    {"ThreeAtAWall",      {"A B C|."},       "",           {Move(1)}, {"A B C|."},       ""},
    {"FourAtAWall",       {"A B C D|."},     "",           {Move(3)}, {"A B C D|."},     ""},
    {"FourAtTheEdge",     {"D C B . A"},     "",    {Move(4, kLeft)}, {"D C B A ."},     ""},
    {"ChainUpToAWall",    {"A B C .|."},     "",           {Move(3)}, {". A B C|."},     ""},
    {"ChainAnchored",     {"A B C ."},       "C:0+ANCHOR", {Move(2)}, {"A B C ."},       ""},
    {"ChainIntoAPit",     {"A B C D O"},     "",           {Move(1)}, {". A B C O"},     "A:0+vp D:x"},
    {"ChainOverATrap",    {"A B C!. ."},     "",           {Move(1)}, {". A B!C ."},     "C:1"},
    {"TrapBeforeABlockedRobot", {"A B C!D|."}, "",         {Move(1)}, {"A B C!D|."},     "C:1"},
};

// A shot hits the first robot within its range and does one hit up to range 3, but two at range 4.
// Walls stop it, while pits and traps do not. The third hit destroys: in Kill, B starts with two,
// so one more removes it and A gets the point.
const Situation kAttacks[] = {
    {"FirstOnTheLine",   {"A . B C"},     "",           {Attack(3)},           {"A . B C"},   "B:1"},
    {"OutOfRange",       {"A . . B"},     "",           {Attack(2)},           {"A . . B"},   ""},
    {"DoubleFromFour",   {"A B"},         "",           {Attack(4)},           {"A B"},       "B:2"},
    {"StoppedByAWall",   {"A .|B"},       "",           {Attack(2)},           {"A .|B"},     ""},
    {"OverAPitAndATrap", {"A O .!B"},     "",           {Attack(3)},           {"A O .!B"},   "B:1"},
    {"Kill",             {"A B"},         "B:2",        {Attack(1)},           {"A ."},       "A:0+vp B:x"},
    {"Diagonal", {". . B", "C . .", "A D ."}, "", {Attack(2, kUpRight)}, {". . B", "C . .", "A D ."}, "B:1"},
};

// A card that did its work is gone from the states after, and one whose moment did not come is
// still there, as in NoWaveAfterAnAttack. ShieldRunsOut shows the count of a shield: range 1 takes
// one of its two hits, then range 4 brings two more, of which one is absorbed and one lands,
// leaving B:1. A bomb does two hits to its carrier and one to a neighbour, so in
// TimeBombOnItsCarrier B goes from one hit to three and C gets one.
const Situation kCards[] = {
    {"CrossFirePlus", {"D B .", "C A .", ". . ."}, "A:0+CROSSFIRE", {Attack(1)}, {"D B .", "C A .", ". . ."}, "B:1 C:1"},
    {"CrossFireX", {"D B .", ". A .", ". . C"}, "A:0+CROSSFIRE", {Attack(1, kUpRight)}, {"D B .", ". A .", ". . C"}, "C:1 D:1"},
    {"DoubleAttack",          {"A B"},     "A:0+DOUBLEATTACK",           {Attack(1)}, {"A B"},       "B:2"},
    {"DoubleAttackKillsTwo",  {"A B C"},   "A:0+DOUBLEATTACK B:1 C:1",   {Attack(4)}, {"A . ."},     "A:0+vp+vp B:x C:x"},
    {"DoubleAttackOnADodger", {"A B"},     "A:0+DOUBLEATTACK B:0+DODGE", {Attack(1)}, {"A B"},       "B:1"},
    {"Pernerate",             {"A B|C D"}, "A:0+PERNERATE C:0+DODGE",    {Attack(3)}, {"A B|C D"},   "B:1 D:1"},
    {"PowerBeam",             {"A B ."},   "A:0+POWERBEAM",              {Attack(1)}, {"A . B"},     "B:1"},
    {"PowerBeamFarOnAShield", {"A B . ."}, "A:0+POWERBEAM B:0+SHIELD",   {Attack(4)}, {"A . . B"},   ""},
    {"PowerBeamPastADodger",  {"A B C ."}, "A:0+POWERBEAM B:0+DODGE",    {Attack(2)}, {"A B . C"},   "C:1"},
    {"PowerBeamChain",        {"A B C . ."}, "A:0+POWERBEAM",            {Attack(4)}, {"A . B . C"}, "B:2"},
    {"PowerBeamAgainstAWall", {"A B|."},   "A:0+POWERBEAM",              {Attack(1)}, {"A B|."},     "B:1"},
    {"PowerBeamAtTheEdge",    {"B A"},     "A:0+POWERBEAM",       {Attack(1, kLeft)}, {"B A"},       "B:1"},
    {"PowerBeamOnAWall",      {"A|B"},     "A:0+POWERBEAM",              {Attack(2)}, {"A|B"},       ""},
    {"PowerBeamKills",        {"A B ."},   "A:0+POWERBEAM B:2",          {Attack(1)}, {"A . ."},     "A:0+vp B:x"},
    {"WreckIsPastRepair",     {"A B k"},   "A:0+POWERBEAM B:2",          {Attack(1)}, {"A . k"},     "A:0+vp B:x"},
    {"WreckSetsOffNoTrap",    {"A B!."},   "A:0+POWERBEAM B:2",          {Attack(1)}, {"A .!."},     "A:0+vp B:x"},
    {"PowerBeamIntoAPit",     {"A B O"},   "A:0+POWERBEAM",              {Attack(1)}, {"A . O"},     "A:0+vp B:x"},
    {"Emp",                   {"A B C"},   "A:0+EMP B:0+DODGE+SHIELD C:0+BOMB", {Attack(2)}, {"A B C"}, "C:0+BOMB"},
    {"EmpOnAWall",            {"A|B"},     "A:0+EMP B:0+SHIELD",         {Attack(1)}, {"A|B"},       "B:0+SHIELD"},
    {"Teleport",              {"A|O!m"},   "A:0+TELEPORT",               {Attack(2)}, {".|O!A"},     "A:0+SHIELD"},
    {"TeleportSwaps",         {"A . B"},   "A:0+TELEPORT",               {Attack(2)}, {"B . A"},     ""},
    {"TeleportIntoAPit",      {"A . O"},   "A:0+TELEPORT",               {Attack(2)}, {". . O"},     "A:x"},
    {"Grenade", {". . . C .", "A|. B . D", "."}, "A:0+GRENADES", {Attack(2)}, {". . . C .", "A|. B . D", "."}, "B:2 C:1"},
    {"GrenadeHitsItsThrower", {"A B"},     "A:2+GRENADES B:0+DODGE",     {Attack(1)}, {". B"},       "A:x B:2+DODGE"},
    {"TimeBombTicks",         {"A . . B"}, "A:0+TIMEBOMB",        {Attack(2), kPass}, {"A . t B"},   ""},
    {"TimeBombExplodes",      {"A . . B"}, "A:0+TIMEBOMB", {Attack(2), kPass, kPass}, {"A . . B"},   "B:1"},
    {"TimeBombSticks",        {"A C B"},   "A:0+TIMEBOMB",               {Attack(2)}, {"A C B"},     "B:0+ticking"},
    {"TimeBombOnItsCarrier",  {"A C B"},   "A:0+TIMEBOMB B:1", {Attack(2), kPass, kPass}, {"A C ."}, "A:0+vp B:x C:1"},
    {"TimeBombPickedUp",      {"A t . ."}, "",                           {Move(3)},   {". . . A"},   "A:0+ticking"},
    {"SecondBombPickedUp",    {"A t t ."}, "",                           {Move(3)},   {". . . A"},   "A:2+ticking"},
    {"TimeBombOnABomb",       {"A . t B"}, "A:0+TIMEBOMB",               {Attack(2)}, {"A . t B"},   "B:1"},
    {"TimeBombInAPit",        {"A . O B"}, "A:0+TIMEBOMB",               {Attack(2)}, {"A . O B"},   "B:1"},
    {"TwoBombsAtOnce",        {"t A t"},   "",                 {kPass, kPass, kPass}, {". A ."},     "A:2"},
    {"CarrierFalls",          {"A t O"},   "",                           {Move(2)},   {". . O"},     "A:x"},
    {"SawBlade",              {"A B C ."}, "A:0+SAWBLADE",               {Move(1)},   {". A B C"},   "B:1"},
    {"SawBladeFromFour",      {"A . B|."}, "A:0+SAWBLADE",               {Move(4)},   {". A B|."},   "B:2"},
    {"SawBladeKills",         {"A B ."},   "A:0+SAWBLADE B:2",           {Move(1)},   {". A ."},     "A:0+vp B:x"},
    {"SawBladeWhenRammed",    {"A B ."},   "B:0+SAWBLADE",               {Move(1)},   {". A B"},     "B:0+SAWBLADE"},
    {"SawBladeOnAShield",     {"A B ."},   "A:0+SAWBLADE B:0+SHIELD",    {Move(1)},   {". A B"},     "B:0+SHIELD"},
    {"ShockWave", {". . B .", "A . C .", ". . . D"}, "A:0+SHOCKWAVE", {Move(1)}, {". . B .", ". A C .", ". . . D"}, "B:1 C:1"},
    {"ShockWaveAfterAPush",   {"A B ."},   "A:0+SHOCKWAVE",              {Move(1)},   {". A B"},     "B:1"},
    {"NoWaveAfterAnAttack",   {"A B"},     "A:0+SHOCKWAVE",              {Attack(1)}, {"A B"},       "A:0+SHOCKWAVE B:1"},
    {"RepulsionBlast", {". . . .", ". . B .", "A . C|.", ". D . .", ". . . ."}, "A:0+REPULSIONBLAST", {Move(1)},
                       {". . . B", ". . . .", ". A C|.", ". . . .", ". D . ."}, ""},
    {"RepulsionChain",        {"A . B C ."}, "A:0+REPULSIONBLAST",       {Move(1)},   {". A . B C"}, ""},
    {"RepulsionIntoAPit",     {"A . B O"}, "A:0+REPULSIONBLAST",         {Move(1)},   {". A . O"},   "A:0+vp B:x"},
    {"BothWaves",             {"A . B ."}, "A:0+SHOCKWAVE+REPULSIONBLAST", {Move(1)}, {". A . B"},   "B:1"},
    {"NozzleOnADiagonal", {". .", ". .", "A ."}, "A:0+STEERINGNOZZLE", {Move(1, kUpRight)}, {". .", ". A", ". ."}, ""},
    {"NozzleKeptOnAnAxis",    {"A ."},     "A:0+STEERINGNOZZLE",         {Move(1)},   {". A"},       "A:0+STEERINGNOZZLE"},
    {"DodgeLetsTheShotPass",  {"A B C"},   "B:0+DODGE",                  {Attack(2)}, {"A B C"},     "C:1"},
    {"ShieldTakesOne",        {"A B"},     "B:0+SHIELD",                 {Attack(1)}, {"A B"},       "B:0+SHIELD"},
    {"ShieldRunsOut",         {"A B"},     "B:0+SHIELD",      {Attack(1), Attack(4)}, {"A B"},       "B:1"},
    {"Bomb",                  {"A B C D"}, "B:2+BOMB",                   {Attack(1)}, {"A . C D"},   "A:1+vp B:x C:1"},
    {"BombSetsOffABomb",      {"A B C D"}, "B:2+BOMB C:2+BOMB",          {Attack(1)}, {"A . . D"},   "A:1+vp B:x+vp C:x D:1"},
    {"NoBombInAPit",          {"A B O C"}, "B:0+BOMB",                   {Move(1)},   {". A O C"},   "A:0+vp B:x"},
    {"DummyGear",             {"A B"},     "B:2+DUMMYGEAR",              {Attack(1)}, {"A ."},       "B:x"},
    {"Hacking",               {"A c c ."}, "A:0+HACKING",                {Move(3)},   {". . c A"},   "A:0+vp"},
    // The strikes fall on the middle of the board.
    {"Amargeddon",  {"A . D B C"}, "A:0+AMARGEDDON C:2", {kPass},        {"A . D B ."}, "A:0+AMARGEDDON+vp B:1 C:x"},
    {"AmargeddonRunsOut", {"A"},   "A:0+AMARGEDDON", std::vector(8, kPass), {"A"},      ""},
    {"AmargeddonEndsWithItsOwner", {". . B . A"}, "A:2+AMARGEDDON", {kPass, Move(1, kRight, 'B')}, {". . . B ."}, "A:x"},
};

// The order still sets the range, but a computer player picks its own direction. In BackFromAWall
// the order says right, where the wall is, and the robot goes its two tiles to the left. BoxedIn
// has a pit above and below, a wall to the right and the edge to the left, so the robot stays
// where it is.
const Situation kComputers[] = {
    {"Straight",       {"A . . ."},             "A:0+cpu", {Move(3)}, {". . . A"},             ""},
    {"Pushes",         {"A . B . ."},           "A:0+cpu", {Move(3)}, {". . . A B"},           ""},
    {"TurnsToACoin",   {"c", ".", "A", ".", "."}, "A:0+cpu", {Move(1)}, {"c", "A", ".", ".", "."}, ""},
    {"AvoidsAPit",     {". .", ". .", "A O"},   "A:0+cpu", {Move(2)}, {"A .", ". .", ". O"},   ""},
    {"AvoidsATrap",    {". .", ". .", "A!."},   "A:0+cpu", {Move(2)}, {"A .", ". .", ".!."},   ""},
    {"BackFromAWall",  {". . A|."},             "A:0+cpu", {Move(2)}, {"A . .|."},             ""},
    {"FindsTheWayOut", {". O .", ".|A|.", "."}, "A:0+cpu", {Move(1)}, {". O .", ".|.|.", ". A"}, ""},
    {"BoxedIn",        {"O", "A|.", "O"},       "A:0+cpu", {Move(3)}, {"O", "A|.", "O"},       ""},
};
// clang-format on

std::vector<std::string> Split(const std::string& text, char separator) {
    // An empty text gives no words at all, but a text that starts with the separator gives an
    // empty first word: "+DODGE+SHIELD" split at "+" becomes "", "DODGE" and "SHIELD".
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) words.push_back(word);
    return words;
}

// Capitals alone would not do as a test, because "O" is a pit.
bool IsRobot(char mark) {
    return mark >= 'A' && mark <= 'D';
}

// Keeps what belongs to the floor itself, which is pits, walls, traps and plain squares. It takes
// its argument by value, so the caller's picture stays as it was.
Picture FloorOf(Picture picture) {
    for (std::string& line : picture) {
        // All items are lower case letters, so a new item mark needs no change here, but a new
        // floor mark must not be lower case.
        std::ranges::replace_if(
            line, [](char mark) { return IsRobot(mark) || std::islower(mark); }, '.');
    }
    return picture;
}

// Calls back with each square's mark and board index.
template <class Marks, class Visit>
void ForEachSquare(Marks& picture, Visit visit) {
    // The lines are centred on the middle row, with the first line highest. One line gives the
    // middle row itself, three give the rows at +1, 0 and -1 from it, and two give +1 and 0, since
    // the halves are rounded down.
    int row = Zarn_ArenaSetter::kSide / 2 + static_cast<int>(picture.size()) / 2;
    for (auto& line : picture) {
        // Squares are at the even characters, and the odd ones hold the gap, wall or trap between
        // two squares. In "A .|B" the characters 0, 2 and 4 are columns 0 to 2, and the wall at 3
        // is passed over.
        for (int column = 0; 2 * column < std::ssize(line); ++column)
            visit(line[2 * column], row * Zarn_ArenaSetter::kSide + column);
        // Further down in the picture means a lower row on the board.
        --row;
    }
}

// Plays one Situation and turns the result back into the notation of the tables. Everything
// between a letter and a player number goes through the seating, so that must be set before a
// board is built or drawn.
class SituationTest : public BattleTest, public testing::WithParamInterface<Situation> {
protected:
    // The position of the letter in the seating, counted from 1. With "BDAC", A is player 3 and B
    // is player 1.
    int PlayerOf(char robot) const { return static_cast<int>(seating.find(robot)) + 1; }

    // Places everything in the picture first and hands out hits, cards and computer players
    // afterwards. It returns void because the ASSERT macros leave a function with a plain return.
    void SetUpBoard(const Situation& situation) {
        // Robots arrive in the order in which the picture is read, from the top left, and not in
        // the order of their seats.
        ForEachSquare(situation.before, [&](char mark, int index) {
            if (IsRobot(mark)) Spawn(PlayerOf(mark), index);
            if (mark == 'c') Tile(index)->SetVictoryPoint();
            if (mark == 'k') Tile(index)->SetRepairKit();
            if (mark == 'm') Tile(index)->SetModule(Card::SHIELD);
            // Bombs on the floor belong to A and start at 3, so in TwoBombsAtOnce both go off in
            // the third pass.
            if (mark == 't') Tile(index)->SetTimeBomb(MakeBomb(PlayerOf('A'), 3, Tile(index)->Position()));
        });
        // The robots just spawned have to come to rest before their states are set.
        ASSERT_TRUE(Rest());
        for (const std::string& state : Split(situation.statesBefore, ' ')) {
            const Ref<Zarn_Robot> robot = Seat(PlayerOf(state[0]))->GetRobot();
            // The hits are exactly one digit, at position 2 after the letter and the colon. Cards
            // are read from position 3 on, which for "C:2" is the end of the text and gives no
            // words.
            robot->SetHitCount(state[2] - '0');
            for (const std::string& word : Split(state.substr(3), '+')) {
                if (word == "cpu") {
                    // The type is changed on the player's record after the spawn, so the robot is
                    // placed like any other.
                    robot->playerInfo->playerType = PlayerType::AI;
                } else if (!word.empty()) {
                    // Every word except "cpu" has to be the name of a Card. The empty word before
                    // the first "+" has been skipped above.
                    ASSERT_TRUE(Give(robot, EnumFromName<Card>(word).value())) << word;
                }
            }
        }
    }

    // Takes pits, walls and traps from the frame and fills in items and robots from the board. The
    // comparison with the expected picture is thus about items and robots within its squares, and
    // changes to the floor do not show.
    Picture Draw(const Picture& frame) const {
        Picture picture = FloorOf(frame);
        ForEachSquare(picture, [&](char& mark, int index) {
            const Ref<Zarn_Tile> tile = Tile(index);
            // The later marks win. A robot comes last, so it hides an item that shares its tile,
            // and what it carries shows in the states instead.
            if (tile->vpCoinInstance) mark = 'c';
            if (tile->repairKitInstance) mark = 'k';
            if (tile->moduleInstance) mark = 'm';
            if (tile->timebombInstance) mark = 't';
            // The reverse of PlayerOf: with "BDAC", player 3 is drawn as A.
            if (const Ref<Zarn_Robot> robot = tile->GetRobotInTile()) mark = seating[robot->PlayerNumber() - 1];
        });
        return picture;
    }

    // Goes through the letters and not the seats, so the same outcome gives the same text in each
    // seating.
    std::string States(const Picture& before) const {
        std::string states;
        for (const char robot : {'A', 'B', 'C', 'D'}) {
            // Asks the picture before the orders, so that a robot destroyed since then is still
            // reported with its "x". Letters that were never on the board are left out.
            const bool tookPart =
                std::ranges::any_of(before, [&](const auto& line) { return line.find(robot) != line.npos; });
            const std::string state = StateOf(PlayerOf(robot));
            // A state of just "0" is an unhurt robot with nothing, which the tables leave out too.
            if (tookPart && state != "0") states += fmt::format("{}{}:{}", states.empty() ? "" : " ", robot, state);
        }
        return states;
    }

    // The robots of players 1 to 4.
    std::string seating;
};

// The machines are stepped by seat, so who notices a collision first changes with the seating. The outcome may not.
TEST_P(SituationTest, EndsAsDrawnInAnySeating) {
    const Situation& situation = GetParam();
    // The floor is built once for all seatings, and only what stands on it is cleared between
    // them.
    OpenFloor(FloorOf(situation.before));
    // DCBA turns the order of ABCD around, and BDAC mixes it, so each pair of robots is stepped in
    // both orders at least once.
    for (const char* robots : {"ABCD", "DCBA", "BDAC"}) {
        // The assignment does two things: it sets the seating that SetUpBoard needs, and it puts
        // the same text into the message of any failure below.
        SCOPED_TRACE(seating = robots);
        ClearBoard();
        SetUpBoard(situation);
        for (const Order& order : situation.orders) {
            // Each order is a round of its own, and the next one starts only after Play has
            // reported success.
            ASSERT_TRUE(Play({{order.range, order.direction, order.type, PlayerOf(order.robot)}}));
        }
        // The expected picture also serves as the frame, so both have the same size and the same
        // floor marks.
        EXPECT_EQ(Draw(situation.after), situation.after);
        EXPECT_EQ(States(situation.before), situation.statesAfter);
        EXPECT_EQ(Flaw(), "");
    }
}

// The prefix keeps equal names in different tables apart, so
// Move/SituationTest.EndsAsDrawnInAnySeating/IntoAPit and its namesake under Push are two tests.
INSTANTIATE_TEST_SUITE_P(Move, SituationTest, testing::ValuesIn(kMoves), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Push, SituationTest, testing::ValuesIn(kPushes), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Attack, SituationTest, testing::ValuesIn(kAttacks), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Card, SituationTest, testing::ValuesIn(kCards), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Computer, SituationTest, testing::ValuesIn(kComputers), testing::PrintToStringParamName());

}  // namespace
