// Patterns and the classic reasoning problems: arrangements, overlapping groups, planning,
// chickens and rabbits, planting trees, finding the odd one out and the pigeonhole principle.
#include "TopicSupport.h"

namespace bank {
namespace {

// Simple reasoning: who holds what from two clues, and who is tallest from two comparisons.
Fact reasoning(Random &r)
{
    // Every branch fills stem, answer, wrong, hint and level; only the item puzzle also narrows
    // forms.
    Fact f;
    QStringList kids{QStringLiteral("小红"), QStringLiteral("小明"), QStringLiteral("小丽"), QStringLiteral("小军"), QStringLiteral("小兰")};
    // Shuffle the five names from the back, swapping slot i with r.below(i + 1), so a, b and c
    // below are three different children in random order.
    for (int i = int(kids.size()) - 1; i > 0; --i)
        kids.swapItemsAt(i, r.below(i + 1));
    const QString a = kids[0], b = kids[1], c = kids[2];
    // Half the questions are the who-holds-what puzzle, the rest the height comparison further
    // down.
    if (r.below(2)) {
        static const QList<QStringList> sets{{QStringLiteral("语文书"), QStringLiteral("数学书"), QStringLiteral("英语书")},
                                             {QStringLiteral("苹果"), QStringLiteral("梨"), QStringLiteral("桃")},
                                             {QStringLiteral("足球"), QStringLiteral("篮球"), QStringLiteral("排球")}};
        QStringList items = pick(r, sets);
        // Shuffling the items too moves the told item, the excluded item and the answer around
        // from one question to the next.
        for (int i = int(items.size()) - 1; i > 0; --i)
            items.swapItemsAt(i, r.below(i + 1));
        // a holds items[0] (told), b does not hold items[1], so b holds items[2] and c items[1].
        const bool askB = r.below(2);
        // askB chooses which of the two unknown children the blank asks about. Example: items
        // 梨、桃、苹果, a holds 梨 and b does not hold 桃, so b holds 苹果 and c holds 桃.
        f.stem = a + QStringLiteral("、") + b + QStringLiteral("、") + c + QStringLiteral("每人拿一样：") + items.join(QStringLiteral("、"))
                 + QStringLiteral("。") + a + QStringLiteral("拿的是") + items[0] + QStringLiteral("，") + b + QStringLiteral("拿的不是") + items[1]
                 + QStringLiteral("，") + (askB ? b : c) + QStringLiteral("拿的是{}。");
        // The answer is what the asked child must hold; the wrongs are the other unknown child's
        // item and the item a was told to hold.
        f.answer = askB ? items[2] : items[1];
        f.wrong = {askB ? items[1] : items[2], items[0]};
        f.hint = QStringLiteral("先排除") + a + QStringLiteral("拿的") + items[0] + QStringLiteral("，再看") + b + QStringLiteral("不拿什么。");
        f.level = 3;
        // As a sentence to judge, the claim would read as one more given fact.
        f.forms = FormFill | FormChoice;
        return f;
    }
    // Both comparisons use the same word, so the chain always runs c beyond a beyond b, and c is
    // the answer whether the word is 高 or 矮.
    const bool taller = r.below(2);
    const QString word = taller ? QStringLiteral("高") : QStringLiteral("矮");
    f.stem = a + QStringLiteral("比") + b + word + QStringLiteral("，") + c + QStringLiteral("比") + a + word + QStringLiteral("，三人中最")
             + word + QStringLiteral("的是{}。");
    f.answer = c;
    f.wrong = {a, b};
    f.hint = QStringLiteral("把三个人按高矮排一排：") + c + QStringLiteral("比") + a + word + QStringLiteral("，") + a
             + QStringLiteral("又比") + b + word + QStringLiteral("。");
    // The 矮 hint is rebuilt so it does not speak of ordering by 高矮 while the question asks for the
    // shortest.
    if (!taller)
        f.hint = QStringLiteral("把三个人排一排：") + c + QStringLiteral("比") + a + QStringLiteral("矮，") + a + QStringLiteral("又比") + b + QStringLiteral("矮。");
    f.level = 2;
    return f;
}

// 数与形: a sum read from a figure (odd numbers make a square of dots, a staircase of dots a
// triangle), sticks in a row of squares, halves of a square.
Fact figureNumbers(Random &r)
{
    Fact f;
    // n counts the addends, squares or figures in every case except the fraction sum, which draws
    // its own k.
    const int n = r.rnd(5, 10);
    f.level = 3;
    switch (r.below(5)) {
    case 0: {
        // The odd numbers from 1 to 2n − 1 are n addends and sum to n²: with n = 6 the sum runs up
        // to 11 and gives 36.
        f.stem = QStringLiteral("把从1开始的连续奇数1、3、5、7……一直加到") + num(2 * n - 1) + QStringLiteral("，和是{}。");
        f.answer = num(n * n);
        f.wrong = {num(n * (n + 1)), num((2 * n - 1) * 2), num(n * n + 1)};
        f.hint = QStringLiteral("摆一摆正方形点阵：从1开始的连续奇数相加，和等于加数个数乘加数个数。");
        break;
    }
    case 1:
        // Counting 1 up to n and back down to 1 also gives n², because the dots form an n by n
        // square laid diagonally: with n = 5, 15 + 10 = 25.
        f.stem = QStringLiteral("从1、2、3……一直加到") + num(n) + QStringLiteral("，再从") + num(n - 1) + QStringLiteral("倒着加回到1，这些数的和是{}。");
        f.answer = num(n * n);
        f.wrong = {num(n * (n + 1)), num(n * (n - 1)), num(2 * n)};
        f.hint = QStringLiteral("把这些点斜着排一排，正好是一个正方形点阵：每边有几个点？");
        break;
    case 2:
        f.stem = QStringLiteral("用小棒摆正方形，摆1个要4根，摆2个（排成一排）要7根，照这样摆") + num(n) + QStringLiteral("个要{}根。");
        // The first square takes 4 sticks and each further square shares a side with the one
        // before, adding 3: five squares take 16.
        f.answer = num(3 * n + 1);
        f.wrong = {num(4 * n), num(3 * n), num(3 * n + 4)};
        f.hint = QStringLiteral("第1个正方形用4根，以后每多摆1个，只要再添3根。");
        break;
    case 3: {
        const int k = r.rnd(3, 6);
        QStringList parts;
        // The terms are 1/2, 1/4 … 1/2^k. Shifting 1LL keeps the powers of two in long long.
        for (int i = 1; i <= k; ++i)
            parts << QStringLiteral("1/") + num(1LL << i);
        f.stem = parts.join(QStringLiteral("＋")) + QStringLiteral("＝{}");
        // The halves leave one last piece unfilled, so the sum is (2^k − 1)/2^k: for k = 3 that is
        // 7/8.
        f.answer = frac((1LL << k) - 1, 1LL << k);
        f.wrong = {frac(1, 1LL << k), frac(k, 1LL << k), frac((1LL << k) + 1, 1LL << k)};
        f.fraction = true;
        f.hint = QStringLiteral("画一个正方形表示1：先涂它的一半，再涂剩下的一半……看一看最后还空着多少。");
        f.level = 4;
        break;
    }
    default:
        f.stem = QStringLiteral("用圆点摆三角形：第1个图有1个点，第2个图有3个点，第3个图有6个点，照这样摆，第") + num(n) + QStringLiteral("个图有{}个点。");
        // Figure n holds 1 + 2 + … + n = n(n + 1)/2 dots: the 5th figure has 15.
        f.answer = num(n * (n + 1) / 2);
        f.wrong = {num(n * n), num(n * (n - 1) / 2), num(n * (n + 1))};
        f.hint = QStringLiteral("每个图比前一个图多一行，新添的一行的点数依次是2、3、4……");
        f.level = 4;
    }
    // Distractor formulas that coincide with each other or with the answer are thinned out here,
    // so the wrong list can end up shorter than three.
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact pattern(Random &r, const TopicContext &c)
{
    // 数与形 is tested before 推理, so a section naming both gets the figure questions.
    if (c.sectionAbout({u"数与形"}))
        return figureNumbers(r);
    // A reasoning section reasons from clues; it does not continue number patterns.
    if (c.sectionAbout({u"推理"}))
        return reasoning(r);
    Fact f;
    // Volumes 5 and up add the doubling kind (2) and the growing-difference kind (3). Earlier
    // volumes see only rising and falling sequences with a constant step. The level below is kind
    // + 2.
    const int kind = r.below(c.volume >= 5 ? 4 : 2);
    QList<long long> seq;
    QString hint;
    if (kind == 0) {
        // The step may grow larger after volume 2.
        const int start = r.rnd(1, 20), step = r.rnd(2, c.volume <= 2 ? 6 : 15);
        for (int i = 0; i < 6; ++i)
            seq << start + i * step;
        hint = QStringLiteral("相邻两个数都相差") + num(step) + QStringLiteral("。");
    } else if (kind == 1) {
        // A start of at least 60 with a step of at most 10 keeps all six terms above zero: the
        // worst case is 60 − 5·10 = 10.
        const int start = r.rnd(60, 100), step = r.rnd(2, 10);
        for (int i = 0; i < 6; ++i)
            seq << start - i * step;
        hint = QStringLiteral("后一个数比前一个数少") + num(step) + QStringLiteral("。");
    } else if (kind == 2) {
        // A start and ratio of at most 4 keep the sixth term no larger than 4·4⁵ = 4096.
        const int start = r.rnd(1, 4), ratio = r.rnd(2, 4);
        long long v = start;
        for (int i = 0; i < 6; ++i, v *= ratio)
            seq << v;
        hint = QStringLiteral("后一个数是前一个数的") + num(ratio) + QStringLiteral("倍。");
    } else {
        // The difference grows by one at each step: a start of 2 with d = 3 gives 2, 5, 9, 14, 20,
        // 27.
        long long v = r.rnd(1, 6);
        int d = r.rnd(1, 4);
        for (int i = 0; i < 6; ++i) {
            seq << v;
            v += d;
            ++d;
        }
        hint = QStringLiteral("相邻两个数的差依次多1。");
    }
    // The blank stands for term number gap, counted from zero, so exactly gap known terms are
    // shown before it.
    const int gap = r.rnd(3, 6);
    QStringList parts;
    for (int i = 0; i <= gap; ++i)
        parts << (i == gap ? QStringLiteral("{}") : num(seq[i]));
    f.stem = QStringLiteral("找规律填数：") + parts.join(QStringLiteral("，")) + QStringLiteral("。");
    // A number written into the gap makes no sentence to judge.
    f.forms = FormFill | FormChoice;
    f.answer = num(seq[gap]);
    f.wrong = nearWrongs(r, seq[gap], 3, 0);
    f.hint = hint;
    f.level = kind + 2;
    return f;
}

Fact combos(Random &r, const TopicContext &c)
{
    // L16 turns a char16_t literal into a QString through fromUtf16.
    const auto L16 = [](const char16_t *t) { return QString::fromUtf16(t); };
    Fact f;
    // Arranging (order counts) and choosing (order does not) each keep their own section.
    const bool arrange = c.sectionAbout({u"排列"}) && !c.sectionAbout({u"组合"});
    const bool choose = c.sectionAbout({u"组合"}) && !c.sectionAbout({u"排列"});
    // The second year chooses among three or four (handshakes, matches); clothes and trousers wait for the third.
    const bool firstLook = c.grade() <= 2;
    const int most = firstLook ? 5 : 8;  // drawn below it
    // Arranging sections draw from cases 2, 4, 5, 6 and 7. Choosing sections draw from 1, 3 and 8
    // in early grades, with 8 listed twice to weight it, or from 0, 1 and 3 later. Other sections
    // take r.below(6), so cases 6, 7 and 8 appear only in the restricted sections. Case 3 has no
    // label of its own and lands in default.
    switch (arrange ? QList<int>{2, 4, 5, 6, 7}.at(r.below(5)) : choose ? (firstLook ? QList<int>{1, 3, 8, 8} : QList<int>{0, 1, 3}).at(r.below(firstLook ? 4 : 3)) : r.below(6)) {
    case 6: {
        const int n = r.rnd(3, qMin(6, most));
        f.stem = L16(u"从") + num(n) + L16(u"名同学中选出2名，分别当班长和副班长，一共有{}种不同的选法。");
        // Order matters here: n choices for 班长, then n − 1 for 副班长. Five pupils give 20, while the
        // unordered count of 10 is offered as a distractor.
        f.answer = num(n * (n - 1));
        f.wrong = {num(n * (n - 1) / 2), num(2 * n), num(n * (n - 1) + 1)};
        f.hint = L16(u"先选班长，有") + num(n) + L16(u"种选法；再选副班长，还剩") + num(n - 1) + L16(u"种。");
        f.level = 4;
        break;
    }
    case 7: {
        const int n = r.rnd(3, qMin(6, most));
        f.stem = num(n) + L16(u"个好朋友过新年，每人都给其他人各寄一张贺卡，一共要寄{}张贺卡。");
        // Each of n friends sends one card to each of the other n − 1, so 4 friends send 12 cards.
        f.answer = num(n * (n - 1));
        f.wrong = {num(n * (n - 1) / 2), num(n), num(n * (n - 1) + 2)};
        f.hint = L16(u"每个人都要给另外") + num(n - 1) + L16(u"个人各寄一张。");
        f.level = 4;
        break;
    }
    case 4: {
        const int n = r.rnd(2, 4);
        const int ways = n == 2 ? 2 : 6;
        f.stem = num(n) + QStringLiteral("个小朋友排成一排照相，一共有{}种不同的排法。");
        f.answer = num(ways);
        f.wrong = {num(n), num(n * 2 + 1), num(ways + 2)};
        f.hint = QStringLiteral("先排第一个位置，再排第二个位置……按顺序一个一个地列出来。");
        f.level = 3;
        break;
    }
    case 8: {
        // Choosing two of three or four things: the same pair in either order is one choice.
        static const QStringList sets[] = {QStringLiteral("苹果 梨 桃 香蕉").split(u' '), QStringLiteral("红花 黄花 白花 紫花").split(u' '),
                                           QStringLiteral("故事书 科技书 连环画 字典").split(u' '), QStringLiteral("足球 篮球 排球 跳绳").split(u' ')};
        QStringList things = sets[r.below(4)];
        for (int i = int(things.size()) - 1; i > 0; --i)
            things.swapItemsAt(i, r.below(i + 1));
        const int n = r.rnd(3, 5);
        f.stem = L16(u"从") + things.mid(0, n).join(L16(u"、")) + L16(u"中任意选两样，一共有{}种不同的选法。");
        // Unordered pairs number n(n − 1)/2: four things give 6 choices.
        f.answer = num(n * (n - 1) / 2);
        f.wrong = {num(n * (n - 1)), num(n), num(n * (n - 1) / 2 + 1)};
        f.hint = L16(u"选了甲和乙，与选了乙和甲是同一种选法：一样一样地连线数一数。");
        f.level = 3;
        break;
    }
    case 5: {
        // Both non-zero digits are drawn different, so each can take the tens place with two
        // choices for the units, 2 × 2 = 4 numbers. With 0, 3 and 7 these are 30, 37, 70 and 73,
        // which is why the answer is fixed.
        int a = r.rnd(1, 9), b = r.rnd(1, 9);
        while (b == a)
            b = r.rnd(1, 9);
        f.stem = QStringLiteral("用0、") + num(a) + QStringLiteral("、") + num(b) + QStringLiteral("三张数字卡片，能摆出{}个不同的两位数。");
        f.answer = QStringLiteral("4");
        f.wrong = {QStringLiteral("6"), QStringLiteral("3"), QStringLiteral("5")};
        f.hint = QStringLiteral("0不能放在十位上：十位只能放") + num(a) + QStringLiteral("或") + num(b) + QStringLiteral("。");
        f.level = 4;
        break;
    }
    case 0: {
        const int a = r.rnd(2, 6), b = r.rnd(2, 5);
        f.stem = QStringLiteral("有") + num(a) + QStringLiteral("件不同的上衣和") + num(b) + QStringLiteral("条不同的裤子，一件上衣配一条裤子，一共有{}种不同的穿法。");
        // Each top pairs with every pair of trousers: 3 tops and 4 trousers give 12 outfits.
        f.answer = num(a * b);
        f.wrong = {num(a + b), num(a * b + 1), num(a * b * 2)};
        f.hint = QStringLiteral("每件上衣都可以和") + num(b) + QStringLiteral("条裤子搭配。");
        f.level = 2;
        break;
    }
    case 1: {
        // Each pair shakes hands once: 6 children give 15 handshakes.
        const int n = r.rnd(3, most);
        f.stem = num(n) + QStringLiteral("个小朋友见面，每两人握一次手，一共要握{}次手。");
        f.answer = num(n * (n - 1) / 2);
        f.wrong = {num(n * (n - 1)), num(n), num(n * (n - 1) / 2 + 1)};
        f.hint = QStringLiteral("第一个人和其余每人握一次，第二个人再和剩下的人握……也可以画图连线。");
        f.level = 3;
        break;
    }
    case 2: {
        // The loops redraw b and then d until all three cards differ, so every ordered pair makes
        // a distinct two-digit number and the fixed answer of 3 × 2 = 6 holds.
        int a = r.rnd(1, 10), b = r.rnd(1, 10), d = r.rnd(1, 10);
        while (b == a)
            b = r.rnd(1, 10);
        while (d == a || d == b)
            d = r.rnd(1, 10);
        f.stem = QStringLiteral("用") + num(a) + QStringLiteral("、") + num(b) + QStringLiteral("、") + num(d)
                 + QStringLiteral("三张数字卡片，能摆出{}个不同的两位数。");
        f.answer = QStringLiteral("6");
        f.wrong = {QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("4")};
        f.hint = QStringLiteral("先确定十位上的数，再看个位上可以放哪几个数，做到有序思考。");
        f.level = 3;
        break;
    }
    default: {
        // A round robin is counted like the handshakes, with the number of teams capped by both 7
        // and most.
        const int teams = r.rnd(3, qMin(7, most));
        f.stem = num(teams) + QStringLiteral("支球队进行比赛，每两支球队之间都要比赛一场，一共要比赛{}场。");
        f.answer = num(teams * (teams - 1) / 2);
        f.wrong = {num(teams * (teams - 1)), num(teams * 2), num(teams * (teams - 1) / 2 - 1)};
        f.hint = QStringLiteral("和握手问题一样，每两队只比一场，不要重复计算。");
        f.level = 4;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact sets(Random &r, const TopicContext &)
{
    Fact f;
    // both is drawn no larger than the smaller group, so the union a + b − both never falls below
    // either group. Example: 12 and 9 pupils with 4 in both give 17.
    const int a = r.rnd(5, 20), b = r.rnd(5, 20), both = r.rnd(1, qMin(a, b));
    if (r.below(2)) {
        f.stem = QStringLiteral("三年级一班参加跳绳比赛的有") + num(a) + QStringLiteral("人，参加踢毽比赛的有") + num(b) + QStringLiteral("人，两项都参加的有")
                 + num(both) + QStringLiteral("人，参加比赛的一共有{}人。");
        f.answer = num(a + b - both);
        f.wrong = {num(a + b), num(a + b + both), num(a + b - 2 * both)};
        f.hint = QStringLiteral("两项都参加的人被算了两次，要减去一次。");
        f.level = 3;
    } else {
        // This form states the union and asks for the overlap, which comes back as a + b − union =
        // both.
        f.stem = QStringLiteral("参加美术小组的有") + num(a) + QStringLiteral("人，参加合唱小组的有") + num(b) + QStringLiteral("人，两组一共有") + num(a + b - both)
                 + QStringLiteral("人，两个小组都参加的有{}人。");
        f.answer = num(both);
        f.wrong = {num(a + b), num(both + 1), num(a - both)};
        f.hint = QStringLiteral("两组人数相加，比总人数多出来的就是两组都参加的人数。");
        f.level = 4;
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact optimise(Random &r, const TopicContext &c)
{
    Fact f;
    // 烙饼 and 沏茶 are sections of their own.
    const bool cakes = c.sectionAbout({u"烙饼"}), tea = c.sectionAbout({u"沏茶"});
    // In a section about 烙饼 alone, one question in three asks for the number of turns: n cakes
    // have 2n sides, 2 per turn, so n turns. The branch removes its own duplicate wrongs and
    // returns early.
    if (cakes && !tea && r.below(3) == 0) {
        const int n = r.rnd(3, 10);
        f.stem = QStringLiteral("一个锅每次最多能烙2张饼，两面都要烙，烙") + num(n) + QStringLiteral("张饼至少要烙{}次。");
        f.answer = num(n);
        f.wrong = {num(2 * n), num((n + 1) / 2), num(n + 1)};
        f.hint = QStringLiteral("一共有") + num(2 * n) + QStringLiteral("个面要烙，每次烙2个面。");
        f.level = 3;
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        return f;
    }
    // If exactly one of the two sections applies, the question follows it; with both or neither, a
    // coin decides.
    if (cakes != tea ? cakes : r.below(2)) {
        const int n = r.rnd(2, 10), side = r.rnd(2, 6);
        // Two cakes at a time, both sides: n cakes take n turns of `side` minutes (n >= 2).
        f.stem = QStringLiteral("一个锅每次最多能烙2张饼，烙熟一张饼的两面各需要") + num(side) + QStringLiteral("分钟，烙") + num(n)
                 + QStringLiteral("张饼至少需要{}分钟。");
        f.answer = num(n * side);
        // The second distractor is the time for baking cakes two at a time, (n + 1)/2 pairs × 2
        // sides × side. For even n that equals the answer, so one extra turn is offered instead.
        // With n = 4 and side = 3 that gives 15 against 12; with n = 5 it gives 18 against 15.
        f.wrong = {num(n * 2 * side), num((n + 1) / 2 * 2 * side == n * side ? n * side + side : (n + 1) / 2 * 2 * side), num(n * side + side * 2)};
        f.hint = QStringLiteral("让锅里每次都烙2个面，一共有") + num(2 * n) + QStringLiteral("个面要烙。");
        f.level = 4;
    } else {
        const int a = r.rnd(1, 4), b = r.rnd(5, 12), d = r.rnd(1, 3);
        f.stem = QStringLiteral("妈妈烧水要") + num(b) + QStringLiteral("分钟，洗茶杯要") + num(a) + QStringLiteral("分钟，找茶叶要") + num(d)
                 + QStringLiteral("分钟。烧水时可以同时洗茶杯、找茶叶，沏上茶至少需要{}分钟。");
        // Washing and fetching happen one after the other while the water boils, so the total is
        // the larger of b and a + d: a = 4, d = 3 and b = 5 give 7, not 5.
        f.answer = num(qMax(b, a + d));
        f.wrong = {num(a + b + d), num(b + a), num(b + d)};
        f.hint = QStringLiteral("烧水的同时做其他事，总时间看最长的那件事。");
        f.level = 3;
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact chickenRabbit(Random &r, const TopicContext &)
{
    Fact f;
    // Both counts start at 1, so every cage holds some of each animal.
    const int chickens = r.rnd(1, 20), rabbits = r.rnd(1, 20);
    const int heads = chickens + rabbits, legs = 2 * chickens + 4 * rabbits;
    const bool askRabbits = r.below(2);
    f.stem = QStringLiteral("笼子里有若干只鸡和兔，从上面数有") + num(heads) + QStringLiteral("个头，从下面数有") + num(legs) + QStringLiteral("只脚，")
             + (askRabbits ? QStringLiteral("兔有{}只。") : QStringLiteral("鸡有{}只。"));
    f.answer = num(askRabbits ? rabbits : chickens);
    f.wrong = {num(askRabbits ? chickens : rabbits), num(heads / 2), num((askRabbits ? rabbits : chickens) + 1)};
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    // Trace: 3 chickens and 5 rabbits give 8 heads and 26 legs. All chickens would give 16 legs,
    // 10 too few, and 10 ÷ 2 = 5 rabbits.
    f.hint = QStringLiteral("假设全是鸡，就有") + num(2 * heads) + QStringLiteral("只脚，比实际少") + num(legs - 2 * heads) + QStringLiteral("只，每把一只鸡换成兔多2只脚。");
    f.level = 4;
    return f;
}

Fact trees(Random &r, const TopicContext &)
{
    Fact f;
    // The length is always a whole number of gaps, so each count is exact. Gap 5 with 8 parts is
    // 40 m: 9 trees with both ends planted, 7 with neither end, 8 around a closed loop.
    const int gap = r.rnd(2, 11), parts = r.rnd(3, 20), length = gap * parts;
    switch (r.below(4)) {
    case 0:
        f.stem = QStringLiteral("在一条长") + num(length) + QStringLiteral("米的小路一边植树，每隔") + num(gap) + QStringLiteral("米栽一棵，两端都要栽，一共要栽{}棵。");
        f.answer = num(parts + 1);
        f.hint = QStringLiteral("两端都栽：棵数＝间隔数＋1。");
        f.level = 2;
        break;
    case 1:
        f.stem = QStringLiteral("在一条长") + num(length) + QStringLiteral("米的小路一边植树，每隔") + num(gap) + QStringLiteral("米栽一棵，两端都不栽，一共要栽{}棵。");
        f.answer = num(parts - 1);
        f.hint = QStringLiteral("两端都不栽：棵数＝间隔数－1。");
        f.level = 3;
        break;
    case 2:
        f.stem = QStringLiteral("在一个周长") + num(length) + QStringLiteral("米的圆形花坛周围，每隔") + num(gap) + QStringLiteral("米摆一盆花，一共要摆{}盆。");
        f.answer = num(parts);
        f.hint = QStringLiteral("封闭图形上：棵数＝间隔数。");
        f.level = 3;
        break;
    default: {
        const int floors = r.rnd(3, 10), per = r.rnd(10, 30);
        // The stair count covers floors − 1 flights: from floor 1 to floor 5 at 20 steps per
        // flight is 80 steps.
        f.stem = QStringLiteral("从1楼走到") + num(floors) + QStringLiteral("楼要走") + num((floors - 1) * per) + QStringLiteral("级台阶，每层楼之间的台阶数相同，每层有{}级台阶。");
        f.answer = num(per);
        f.hint = QStringLiteral("从1楼到") + num(floors) + QStringLiteral("楼只走了") + num(floors - 1) + QStringLiteral("层。");
        f.level = 4;
    }
    }
    // Distractors for all four cases are built from the numeric answer once the switch is done.
    // When the answer is 1 or less, a + 2 replaces a − 1 so no distractor drops to zero.
    const long long a = f.answer.toLongLong();
    f.wrong = {num(a + 1), num(a > 1 ? a - 1 : a + 2), num(a + 2)};
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact defective(Random &r, const TopicContext &)
{
    Fact f;
    const int n = r.rnd(3, 82);
    int times = 0;
    // times ends as the least t with 3^t ≥ n, because each weighing splits the parts into three
    // piles. For n = 10 the loop runs at caps 1, 3 and 9 and gives 3; n = 9 gives 2.
    for (int cap = 1; cap < n; cap *= 3)
        ++times;
    f.stem = QStringLiteral("有") + num(n) + QStringLiteral("个零件，其中有1个是次品（次品轻一些），用天平称，至少称{}次能保证找出次品。");
    f.answer = num(times);
    f.wrong = {num(times + 1), num(times > 1 ? times - 1 : times + 2), num(n / 2)};
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    f.hint = QStringLiteral("把零件尽量平均分成3份来称，称1次最多能从3个里找出，称2次最多能从9个里找出……");
    f.level = 4;
    return f;
}

Fact pigeonhole(Random &r, const TopicContext &)
{
    Fact f;
    // items is a multiple of boxes plus a positive extra, and (items + boxes − 1)/boxes rounds the
    // quotient up: 7 pencils in 3 pots give 3.
    const int boxes = r.rnd(2, 8), items = boxes * r.rnd(1, 5) + r.rnd(1, boxes);
    const int least = (items + boxes - 1) / boxes;
    if (r.below(2)) {
        f.stem = QStringLiteral("把") + num(items) + QStringLiteral("支铅笔放进") + num(boxes) + QStringLiteral("个笔筒里，总有一个笔筒里至少放进了{}支铅笔。");
        f.answer = num(least);
        // The plain quotient is the third distractor unless it equals least, as when items divides
        // evenly; then least + 2 is used instead.
        f.wrong = {num(least + 1), num(least > 1 ? least - 1 : least + 2), num(items / boxes == least ? least + 2 : items / boxes)};
        f.hint = QStringLiteral("先平均分：") + num(items) + QStringLiteral("÷") + num(boxes) + QStringLiteral("，有余数时商再加1。");
        f.level = 3;
    } else {
        const int colours = r.rnd(2, 6);
        f.stem = QStringLiteral("袋子里有") + num(colours) + QStringLiteral("种颜色的球各若干个，至少摸出{}个球，才能保证有2个球颜色相同。");
        // In the worst case one ball of each colour comes out first, so the next ball must repeat
        // a colour: colours + 1.
        f.answer = num(colours + 1);
        f.wrong = {num(colours), num(colours * 2), num(colours + 2)};
        f.hint = QStringLiteral("考虑最坏的情况：先每种颜色各摸到1个，再摸1个就一定有同色的。");
        f.level = 4;
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

}

// Front and back in a queue, for the first term's 前后 section: numbers stay within 10.
Fact frontBack(Random &r, const TopicContext &)
{
    Fact f;
    const QString me = childName(r);
    QString other = childName(r);
    // Redraw until the second child differs from the first, so the two names in the stem are never
    // the same.
    while (other == me)
        other = childName(r);
    const int before = r.rnd(1, 5), after = r.rnd(1, 5);
    switch (r.below(4)) {
    case 0: {
        const bool front = r.below(2);
        // The verb and side follow front, and the answer is the opposite side: if other stands in
        // front of me, then me is behind.
        f.stem = QStringLiteral("排队时，") + other + (front ? QStringLiteral("排在") : QStringLiteral("站在")) + me
                 + (front ? QStringLiteral("的前面，") : QStringLiteral("的后面，")) + me + QStringLiteral("在") + other + QStringLiteral("的{}面。");
        f.answer = front ? QStringLiteral("后") : QStringLiteral("前");
        f.wrong = {front ? QStringLiteral("前") : QStringLiteral("后")};
        f.hint = QStringLiteral("一个在另一个的前面，另一个就在它的后面。");
        f.level = 1;
        break;
    }
    case 1:
        f.stem = QStringLiteral("小朋友排成一队，") + me + QStringLiteral("前面有") + num(before) + QStringLiteral("人，后面有") + num(after)
                 + QStringLiteral("人，这一队一共有{}人。");
        // The queue counts the people in front, the people behind and me: 2 in front and 3 behind
        // make 6.
        f.answer = num(before + after + 1);
        f.wrong = {num(before + after), num(before + after + 2)};
        f.hint = QStringLiteral("别忘了把") + me + QStringLiteral("自己也算上。");
        f.level = 3;
        break;
    case 2:
        f.stem = QStringLiteral("小朋友排成一队，") + me + QStringLiteral("前面有") + num(before) + QStringLiteral("人，从前往后数，") + me
                 + QStringLiteral("排第{}。");
        f.answer = num(before + 1);
        f.wrong = {num(before), num(before + 2)};
        f.hint = QStringLiteral("从排头开始数，数过前面的人，下一个就是") + me + QStringLiteral("。");
        f.level = 2;
        break;
    default: {
        // total is built as before + after + 1, so the asked number behind is total − before − 1.
        const int total = before + after + 1;
        f.stem = QStringLiteral("一队有") + num(total) + QStringLiteral("个小朋友，") + me + QStringLiteral("前面有") + num(before)
                 + QStringLiteral("人，") + me + QStringLiteral("后面有{}人。");
        f.answer = num(after);
        f.wrong = {num(after + 1), num(total - before)};
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("一队的人数里，有前面的人、") + me + QStringLiteral("自己和后面的人。");
        f.level = 3;
    }
    }
    dropRepeatedWrongs(f);
    return f;
}

void addReasoningTopics(TopicTable &t)
{
    // The keys are the topic names produced by the router's table and its exact-name checks, such
    // as "frontback" for a section named exactly 前后.
    t.insert(QStringLiteral("frontback"), frontBack);
    t.insert(QStringLiteral("pattern"), pattern);
    t.insert(QStringLiteral("combos"), combos);
    t.insert(QStringLiteral("sets"), sets);
    t.insert(QStringLiteral("optimise"), optimise);
    t.insert(QStringLiteral("chickenrabbit"), chickenRabbit);
    t.insert(QStringLiteral("trees"), trees);
    t.insert(QStringLiteral("defective"), defective);
    t.insert(QStringLiteral("pigeonhole"), pigeonhole);
}

}
