/*
 * Builds each 超级排序 task from random draws. newTask picks a lower-row arrangement and a kind, then
 * fills the four cards so that card 0 holds the most of the quality and card 3 the least. Speed
 * tasks draw their numbers backwards from the slowest card, converting through per-unit factors so
 * that each card beats the next in metres per hour. Board records the slot each card sits in, and
 * slotAt turns a dropped card's top-left corner into a slot index or -1.
 */
#include "SortingRules.h"

#include <cstdlib>

#include "Random.h"

namespace sorting {

namespace {

const QStringList &symbols()
{
    static const QStringList s{QStringLiteral("★"), QStringLiteral("☆"), QStringLiteral("●"), QStringLiteral("○"), QStringLiteral("◆"),
                               QStringLiteral("◇"), QStringLiteral("□"), QStringLiteral("¤"), QStringLiteral("Δ")};
    return s;
}

// Row lengths of the symbols on each card, per layout.
const QList<QList<int>> &quantityLayout(int layout)
{
    // In every layout the symbol totals fall from card 0 to card 3. Layout 0, for example, gives
    // 9, 7, 6 and 4 symbols.
    static const QList<QList<QList<int>>> layouts{
        {{3, 3, 3}, {2, 3, 2}, {3, 2, 1}, {1, 3}},
        {{3, 2, 3}, {1, 2, 3}, {3, 2}, {3}},
        {{2, 2, 3}, {1, 3, 1}, {3, 1}, {1}},
        {{3, 3, 3}, {3, 3, 2}, {3, 2, 1}, {2, 3}},
        {{1, 3, 3}, {2, 2, 1}, {1, 1, 1}, {2}},
    };
    return layouts.at(qBound(0, layout, 4));
}

SpeedUnit unitFor(int arrangement, int card)
{
    // factor is the number of metres per hour that one unit of the number is worth: 1 千米 per hour
    // is 1000, 1 米 per minute is 60, and 1 米 per second is 3600.
    const SpeedUnit hour{QStringLiteral("小时"), QStringLiteral("千米"), 1000};
    const SpeedUnit minute{QStringLiteral("分钟"), QStringLiteral("米"), 60};
    const SpeedUnit second{QStringLiteral("秒"), QStringLiteral("米"), 3600};
    const SpeedUnit table[7][4] = {
        {hour, hour, minute, second},
        {hour, minute, second, hour},
        {minute, second, hour, hour},
        {{second.time, second.distance, 1000}, hour, hour, minute},
        {minute, hour, second, hour},
        {hour, second, hour, minute},
        {hour, second, minute, minute},
    };
    // The arrangement is clamped to 1..7 and shifted to a 0-based row. card is not clamped and
    // must be 0..3.
    return table[qBound(1, arrangement, 7) - 1][card];
}

}

std::array<int, 4> homeArrangement(int arrangement)
{
    // The cards standing at x1..x4, per arrangement; turned round into each card's home place.
    static const int placed[6][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {1, 3, 0, 2}, {3, 1, 2, 0}, {0, 3, 2, 1}, {2, 3, 1, 0}};
    std::array<int, 4> home{};
    // Inverts the table row from "card at each place" to "place of each card". Arrangement 2 is
    // {1, 3, 0, 2}, which gives home = {2, 0, 3, 1}.
    for (int place = 0; place < 4; ++place)
        home[placed[qBound(0, arrangement, 5)][place]] = place;
    return home;
}

double metresPerHour(int arrangement, int card, int number)
{
    // A seconds unit counts 3600 here whatever factor its table entry carries. For example, 5 米
    // per 秒 gives 18000 metres per hour.
    const int real = unitFor(arrangement, card).time == QStringLiteral("秒") ? 3600 : unitFor(arrangement, card).factor;
    return double(number) * real;
}

std::array<QString, 4> speedTexts(int arrangement, Random &random, std::array<int, 4> *numbers)
{
    std::array<int, 4> n{};
    n[3] = random.rnd(1, 100);
    for (int k = 2; k >= 0; --k) {
        // L is card k+1's speed in card k's unit, rounded down, and card k is drawn with L + 1 as
        // its lower bound, so it is faster. In arrangement 1, with n[3] = 5 米/秒: L = 5·3600/60 =
        // 300, so n[2] is at least 301 米/分钟. Then L = 301·60/1000 = 18, so n[1] is at least 19
        // 千米/小时, which is 19000 > 18060.
        const int L = (n[k + 1] * unitFor(arrangement, k + 1).factor) / unitFor(arrangement, k).factor;
        n[k] = random.rnd(L + 1, L + 101);
    }
    std::array<QString, 4> out;
    for (int k = 0; k < 4; ++k) {
        const SpeedUnit u = unitFor(arrangement, k);
        out[k] = QStringLiteral("每") + u.time + QString::number(n[k]) + u.distance;
    }
    if (numbers)
        *numbers = n;
    return out;
}

Task newTask(Random &random)
{
    Task t;
    t.homeOf = homeArrangement(random.rnd(0, 6));
    t.kind = Kind(random.rnd(0, 7));
    // Rows follow the Kind enum order, so t.kind indexes them directly. The left word names the
    // quality of card 0 and the right word that of card 3.
    static const char *const labels[7][2] = {{"多", "少"}, {"大", "小"}, {"粗", "细"}, {"宽", "窄"}, {"高", "矮"}, {"长", "短"}, {"快", "慢"}};
    t.leftLabel = QString::fromUtf8(labels[t.kind][0]);
    t.rightLabel = QString::fromUtf8(labels[t.kind][1]);
    // Card k's picture scale: 1, 0.8, 0.75 and 0.667, shrinking towards the last card.
    const double smaller[4] = {1.0, 4.0 / 5, 3.0 / 4, 2.0 / 3};
    switch (t.kind) {
    case Quantity: {
        t.prompt = QStringLiteral("请按数量的多少，从多到少排列！");
        const QString symbol = symbols().at(random.rnd(0, 9));
        const auto &layout = quantityLayout(random.rnd(0, 5));
        for (int k = 0; k < 4; ++k) {
            QStringList rows;
            for (int len : layout.at(k))
                rows.append(symbol.repeated(len));
            t.cards[k].text = rows.join(QLatin1Char('\n'));
        }
        break;
    }
    case Size: {
        const int how = random.rnd(1, 4);
        t.prompt = how == 3 ? QStringLiteral("请按从大到小的顺序排列各数！") : QStringLiteral("请按从大到小的顺序排列各图！");
        if (how == 1) {
            const QString picture = QStringLiteral("daxiao%1").arg(random.rnd(1, 27));
            for (int k = 0; k < 4; ++k) {
                t.cards[k].picture = picture;
                t.cards[k].scaleX = t.cards[k].scaleY = smaller[k];
            }
        } else if (how == 2) {
            const QString symbol = symbols().at(random.rnd(0, 8));
            const int sizes[4] = {100, 80, 60, 40};
            for (int k = 0; k < 4; ++k) {
                t.cards[k].text = symbol;
                t.cards[k].textSize = sizes[k];
            }
        } else {
            // Each number is drawn with the previous one as its upper bound, so the values never
            // rise from card 0 to card 3.
            int n[4];
            n[0] = random.rnd(9, 100);
            n[1] = random.rnd(7, n[0]);
            n[2] = random.rnd(4, n[1]);
            n[3] = random.rnd(0, n[2]);
            for (int k = 0; k < 4; ++k) {
                t.cards[k].text = QString::number(n[k]);
                t.cards[k].textSize = 40;
            }
        }
        break;
    }
    case Thickness:
    case Width:
    case Height:
    case Length: {
        static const char *const prompts[4] = {"请按从粗到细的顺序排列各图！", "请按从宽到窄的顺序排列各图！", "请按从高到矮的顺序排列各图！",
                                              "请按从长到短的顺序排列各图！"};
        static const char *const names[4] = {"cuxi", "kuanzhai", "gaoai", "changduan"};
        static const int counts[4] = {12, 9, 16, 12};
        const int i = t.kind - Thickness;
        t.prompt = QString::fromUtf8(prompts[i]);
        const QString picture = QString::fromLatin1(names[i]) + QString::number(random.rnd(1, counts[i]));
        for (int k = 0; k < 4; ++k) {
            t.cards[k].picture = picture;
            t.cards[k].scaleX = smaller[k];
            // Thickness and Width are the two kinds at or below Width in this branch, so they
            // shrink only horizontally. Height and Length shrink both ways.
            t.cards[k].scaleY = t.kind <= Width ? 1.0 : smaller[k];
        }
        break;
    }
    case Speed: {
        t.prompt = QStringLiteral("请按从快到慢的顺序排列数据！");
        // Arrangements here are drawn from 1 upward, matching unitFor's 1-based table.
        const auto texts = speedTexts(random.rnd(1, 8), random);
        for (int k = 0; k < 4; ++k)
            t.cards[k].text = texts[k];
        break;
    }
    }
    return t;
}

void Board::drop(int card, int slot)
{
    // Every card already in the target slot, including the dropped card itself, is first sent home
    // so that a slot holds at most one card. A slot of -1 just sends the card home.
    if (slot >= 0)
        for (int &s : slotOf)
            if (s == slot)
                s = -1;
    slotOf[card] = slot;
}

bool Board::allRight() const
{
    for (int k = 0; k < 4; ++k)
        if (slotOf[k] != k)
            return false;
    return true;
}

int slotAt(const std::array<int, 4> &slotLefts, int slotTop, int slotWidth, int slotHeight, int left, int top)
{
    // Measures from top-left corners, and the first slot within half a width and half a height
    // wins, so a corner near two slots picks the lower index.
    for (int s = 0; s < 4; ++s)
        if (std::abs(left - slotLefts[s]) < slotWidth / 2 && std::abs(top - slotTop) < slotHeight / 2)
            return s;
    return -1;
}

}
