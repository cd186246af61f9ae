#pragma once

#include <QList>
#include <QString>

#include <array>

class Random;

// The rules of 超级排序, apart from any widget. Card k (0-based here) always holds the k-th item of
// the right order: card 0 has the most, card 3 the least; the right answer is card k in slot k.
namespace sorting {

enum Kind { Quantity = 0, Size = 1, Thickness = 2, Width = 3, Height = 4, Length = 5, Speed = 6 };

struct Card
{
    QString text;            // symbols, a number or a speed; empty for a picture card
    int textSize = 26;       // points
    QString picture;         // the picture's resource name, or empty
    double scaleX = 1.0, scaleY = 1.0;   // of the slot size, the picture centred
};

struct Task
{
    Kind kind = Quantity;
    QString leftLabel, rightLabel, prompt;
    std::array<Card, 4> cards;
    std::array<int, 4> homeOf{};   // homeOf[card] = lower-row place 0..3 (x1..x4)
};

Task newTask(Random &random);

// Where each card starts: the six arrangements of the lower row.
std::array<int, 4> homeArrangement(int arrangement);

struct SpeedUnit { QString time, distance; int factor; };
// The four speeds of a speed task, fastest first, for units arrangement 1..7.
std::array<QString, 4> speedTexts(int arrangement, Random &random, std::array<int, 4> *numbers = nullptr);
// Metres per hour of card k's speed in that arrangement (to check the order).
double metresPerHour(int arrangement, int card, int number);

// Slots and drops. `slotOf[card]` is the slot 0..3 a card sits in, or -1 when it is at home.
struct Board
{
    std::array<int, 4> slotOf{-1, -1, -1, -1};
    // Drops a card on a slot (-1: no slot took it). A card already in that slot goes home.
    void drop(int card, int slot);
    bool allRight() const;   // card k in slot k for every k
};

// The slot whose top left corner lies within half a slot of `left, top`, trying slots in order.
int slotAt(const std::array<int, 4> &slotLefts, int slotTop, int slotWidth, int slotHeight, int left, int top);

}
