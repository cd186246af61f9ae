/*
 * Builds one counting question without touching any widget. nextQuestion chooses between two
 * paths. An object question has its answer and twenty slot pictures drawn here. A figure question
 * reads its answer from the FigureKind table for the chosen drawing and level. Each path then
 * fills the four button values and rightButton: the object path by a fixed table per right button,
 * the figure path by redrawing until the wrong values differ.
 */
#include "CountingRules.h"

#include <algorithm>

#include "FigureDrawings.h"
#include "Random.h"

namespace counting {

QString objectPrompt(int kind)
{
    static const char *const prompts[12] = {
        "下图中，有多少台显示器呢？", "下图中，有多少只鞋子呢？", "下图中，有多少个草莓呢？", "下图中，有多少个苹果呢？",
        "下图中，有多少个相机呢？",   "下图中，有多少辆汽车呢？", "下图中，有多少只钟表呢？", "下图中，有多少片树叶呢？",
        "下图中，有多少把剪刀呢？",   "下图中，有多少只长颈鹿呢？", "下图中，有多少条鱼呢？", "下图中，有多少只熊猫呢？"};
    // qBound keeps the index inside the twelve prompts, so an out-of-range kind gets the first or
    // last prompt.
    return QString::fromUtf8(prompts[qBound(0, kind, 11)]);
}

QString objectPicture(int kind)
{
    return QStringLiteral("NP%1").arg(kind + 1);
}

void fillObjectSlots(Question &q, Random &random)
{
    QList<int> free;
    for (int i = 0; i < slotCount; ++i)
        free.append(i);
    QList<bool> chosen(slotCount, false);
    // Each pick removes a slot from free, so the chosen slots are distinct. An answer above
    // slotCount stops once free is empty.
    for (int n = 0; n < q.answer && !free.isEmpty(); ++n)
        chosen[free.takeAt(random.below(free.size()))] = true;
    for (int i = 0; i < slotCount; ++i) {
        if (chosen.at(i)) {
            q.slotPictures[i] = objectPicture(q.kind);
        } else {
            int b = random.rnd(1, 31);
            // A distractor whose number matches the object's picture (kind 2 shows NP3) is moved
            // on by a further draw, so it does not show the counted object.
            if (b == q.kind + 1)
                b += random.rnd(1, 19);
            q.slotPictures[i] = QStringLiteral("NP%1").arg(b);
        }
    }
}

void fillObjectAnswers(Question &q, Random &random)
{
    const int V = q.answer;
    auto &b = q.buttons;
    enum { A, B, C, D };
    const int right = random.rnd(1, 5) - 1;
    q.rightButton = right;
    b[right] = V;
    // Below 7 the first wrong value is drawn above V; otherwise it is a small drawn value.
    const int firstOther = V < 7 ? V + random.rnd(1, 10) : random.rnd(1, 7);
    // lower replaces a wrong value that equals another wrong value with V - 1.
    auto lower = [&](int target, int other) {
        if (b[target] == b[other])
            b[target] = V - 1;
    };
    switch (right) {
    case A:
        b[B] = firstOther;
        b[C] = V + random.rnd(1, 10);
        b[D] = V + random.rnd(1, 6);
        lower(C, B); lower(D, B); lower(D, C);
        break;
    case B:
        b[A] = firstOther;
        b[C] = V + random.rnd(1, 10);
        b[D] = V + random.rnd(1, 15);
        lower(C, A); lower(D, A); lower(D, C);
        break;
    case C:
        b[B] = firstOther;
        b[D] = V + random.rnd(1, 10);
        b[A] = V + random.rnd(1, 8);
        lower(A, B); lower(D, B); lower(D, A);
        break;
    default:
        b[C] = firstOther;
        b[A] = V + random.rnd(1, 10);
        b[B] = V + random.rnd(1, 8);
        lower(A, C); lower(B, C); lower(B, A);
        break;
    }
    // The table can still leave two wrong buttons alike (both lowered to V - 1): the later one
    // moves up to the next value no other button shows, so every button differs.
    for (int i = 0; i < 4; ++i) {
        if (i == right)
            continue;
        auto taken = [&](int value) {
            for (int j = 0; j < i; ++j)
                if (b[j] == value)
                    return true;
            return value == V;
        };
        while (taken(b[i]))
            ++b[i];
    }
}

void fillFigureAnswers(Question &q, int bound, Random &random)
{
    auto &b = q.buttons;
    static const int others[4][3] = {{1, 2, 3}, {0, 2, 3}, {1, 0, 3}, {1, 2, 0}};
    for (;;) {
        for (int i = 0; i < 4; ++i)
            b[i] = random.rnd(1, bound);
        const int right = random.rnd(1, 5) - 1;
        q.rightButton = right;
        b[right] = q.answer;
        const int raise[3] = {5, 8, 10};
        for (int k = 0; k < 3; ++k) {
            const int o = others[right][k];
            // A wrong value equal to the answer is raised by a random amount, so it no longer
            // shows the answer.
            if (b[o] == q.answer)
                b[o] += random.rnd(1, raise[k]);
        }
        const int x = b[others[right][0]], y = b[others[right][1]], z = b[others[right][2]];
        // The loop ends only when the three wrong values are distinct; otherwise all four buttons
        // are drawn again.
        if (x != y && y != z && x != z)
            return;
    }
}

Question nextQuestion(int level, Random &random)
{
    Question q;
    // Only level 1 draws r from 1, so object questions come only on that level. Any other r
    // becomes the figure kind 10 + r.
    const int r = level == 1 ? random.rnd(1, 10) : random.rnd(2, 10);
    if (r == 1) {
        q.answer = random.rnd(1, 21);
        q.kind = random.rnd(0, 12);
        q.prompt = objectPrompt(q.kind);
        fillObjectSlots(q, random);
        fillObjectAnswers(q, random);
        return q;
    }
    q.kind = 10 + r;
    const FigureKind *kind = figureKind(q.kind);
    q.drawing = random.rnd(0, kind->drawings) + 1;
    // answers holds one list per level, so level must be 1..3 and drawing must lie within that
    // list. CountingScreen clamps the level before calling.
    q.answer = kind->answers[level - 1].at(q.drawing - 1);
    q.prompt = kind->prompt;
    q.largePicture = kind->prefix + QString::number(q.drawing);
    fillFigureAnswers(q, kind->bound[level - 1], random);
    return q;
}

}
