// The strategy and "math is fun" sections: each practises its own idea (thinking from the
// conditions or from the question, tables, diagrams, converting, supposing, codes, match counts,
// the dripping tap, counting figures, planning a trip, patterns found with a calculator).
#include "TopicSupport.h"

namespace bank {
namespace {

// Wraps a UTF-16 literal so the Chinese text can be joined with num() results.
QString L(const char16_t *s) { return QString::fromUtf16(s); }

// Fills f.wrong with the given slips, each a mistake a child might make, and skips any negative
// slip. It then tops the list up to three with nearWrongs neighbours of v that are at least 0.
// dropRepeatedWrongs runs last, so a slip or neighbour that equals the answer or another option is
// removed and the list can end with fewer than three.
void numberWrongs(Random &r, Fact &f, long long v, std::initializer_list<long long> slips)
{
    for (long long s : slips)
        if (s >= 0)
            f.wrong << num(s);
    if (f.wrong.size() < 3)
        f.wrong += nearWrongs(r, v, 3 - int(f.wrong.size()), 0);
    dropRepeatedWrongs(f);
}

// Two-step stories: what the conditions give first, or what the question needs first.
Fact steps(Random &r, const TopicContext &c)
{
    Fact f;
    f.level = 4;
    const QString who = childName(r);
    // One of five two-step stories is drawn; each fills stem, answer, wrongs and hint, and {} in
    // the stem marks the blank.
    switch (r.below(5)) {
    case 0: {
        // money is the cost plus the extra drawn from rnd(1, 20): n=3, price=5, extra 4 gives
        // money 19 and answer 4, with slips 14 (one book paid), 15 (the cost) and 11.
        const int n = r.rnd(2, 6), price = r.rnd(2, 9), money = n * price + r.rnd(1, 20);
        f.stem = who + L(u"带了") + num(money) + L(u"元，买了") + num(n) + L(u"本故事书，每本") + num(price) + L(u"元，还剩{}元。");
        f.answer = num(money - n * price);
        numberWrongs(r, f, money - n * price, {money - price, n * price, money - n - price});
        f.hint = L(u"先算买书用了多少元，再从带的钱里减去。");
        break;
    }
    case 1: {
        // A box of crayons holds 6 to 12.
        const int per = pick(r, QList<int>{6, 8, 10, 12}), boxes = r.rnd(2, 10), classes = r.rnd(2, 6);
        // The crayons must share out evenly, so an uneven total draws a whole new question by
        // recursion, possibly of another case: 6 a box, 5 boxes, 4 groups gives 30 % 4 = 2 and a
        // retry, while 8, 3, 4 gives 24 / 4 = 6.
        if ((per * boxes) % classes)
            return steps(r, c);
        f.stem = L(u"每盒彩笔有") + num(per) + L(u"支，") + num(boxes) + L(u"盒彩笔平均分给") + num(classes) + L(u"个小组，每个小组分到{}支。");
        f.answer = num(per * boxes / classes);
        numberWrongs(r, f, per * boxes / classes, {per * boxes, per * boxes / classes + classes});
        f.hint = L(u"要求每组分到几支，先要知道一共有多少支。");
        break;
    }
    case 2: {
        const int a = r.rnd(20, 60), more = r.rnd(3, 15);
        f.stem = L(u"二年级有") + num(a) + L(u"人参加跳绳，三年级比二年级多") + num(more) + L(u"人，两个年级一共有{}人参加。");
        // Grade three has a + more, so both grades together are 2a + more: a=30, more=5 gives 65,
        // with slips 35 (grade three only), 60 and 70.
        f.answer = num(2 * a + more);
        numberWrongs(r, f, 2 * a + more, {a + more, 2 * a, 2 * a + 2 * more});
        f.hint = L(u"先算三年级有多少人，再把两个年级合起来。");
        break;
    }
    case 3: {
        const int row = r.rnd(4, 10), rows = r.rnd(3, 9), left = r.rnd(2, 9);
        f.stem = L(u"同学们种树，每行种") + num(row) + L(u"棵，种了") + num(rows) + L(u"行，还剩") + num(left) + L(u"棵没有种，一共有{}棵树苗。");
        // 6 a row, 4 rows and 3 left give 27; slip 24 forgets the leftovers and 21 subtracts them.
        f.answer = num(row * rows + left);
        numberWrongs(r, f, row * rows + left, {row * rows, row * rows - left, row + rows + left});
        f.hint = L(u"先算种了多少棵，再加上没有种的。");
        break;
    }
    default: {
        const int pen = r.rnd(3, 10), k = r.rnd(2, 6);
        f.stem = L(u"一支钢笔") + num(pen) + L(u"元，一个书包的价钱是钢笔的") + num(k) + L(u"倍，买一个书包和一支钢笔一共要{}元。");
        // The bag costs k times the pen, so the total is pen·k + pen, the same value as pen·(k+1)
        // passed to numberWrongs: pen 4, k 3 gives 12 + 4 = 16.
        f.answer = num(pen * k + pen);
        numberWrongs(r, f, pen * (k + 1), {pen * k, pen + k, pen * k * 2});
        // The hint thinks the way the section teaches: from the conditions forward, or back from the question.
        f.hint = c.sectionAbout({u"从条件想起"}) ? L(u"从条件想起：知道钢笔的价钱和倍数，可以先求出书包的价钱，再求一共要多少元。")
                                              : L(u"从问题想起：要求一共多少元，先要知道书包的价钱。");
    }
    }
    return f;
}

// Tables: "3本练习本6元" in one column, what is asked in the next.
Fact tabulate(Random &r, const TopicContext &)
{
    Fact f;
    f.level = 4;
    switch (r.below(4)) {
    case 0: {
        // The given total is written as n·unit, so one item always costs a whole number: n=3, unit
        // 2 shows 3 books for 6 yuan, and m=5 asks 10.
        const int n = r.rnd(2, 6), unit = r.rnd(2, 9), m = r.rnd(4, 12);
        f.stem = L(u"买") + num(n) + L(u"本练习本用") + num(n * unit) + L(u"元，照这样计算，买") + num(m) + L(u"本要{}元。");
        f.answer = num(m * unit);
        // The slips multiply by the given total instead of the unit price, add the counts, or
        // price only the extra items.
        numberWrongs(r, f, m * unit, {m * n * unit, n * unit + m, (m - n) * unit});
        f.hint = L(u"先求1本多少元，再求") + num(m) + L(u"本多少元。");
        break;
    }
    case 1: {
        // 3 days at 20 pages shows 60 pages; 5 days then asks 100.
        const int days = r.rnd(2, 6), perDay = r.rnd(8, 30), more = r.rnd(4, 10);
        f.stem = L(u"小明") + num(days) + L(u"天看了") + num(days * perDay) + L(u"页书，照这样的速度，") + num(more) + L(u"天能看{}页。");
        f.answer = num(more * perDay);
        numberWrongs(r, f, more * perDay, {days * perDay + more, more * days * perDay, (more - days) * perDay});
        f.hint = L(u"列表整理：先算每天看几页。");
        break;
    }
    case 2: {
        // n is a multiple of k, so n / k bags is whole. The money is a·n, and one bag costs a·n /
        // (n/k) = a·k: a=4, k=3, n=6 gives 24 yuan, 2 bags and 12 each.
        const int a = r.rnd(3, 9), k = r.rnd(2, 6), n = r.rnd(2, 9) * k;
        f.stem = L(u"买") + num(n) + L(u"个文具盒的钱，正好可以买") + num(n / k) + L(u"个书包。一个文具盒") + num(a) + L(u"元，一个书包{}元。");
        f.answer = num(a * k);
        numberWrongs(r, f, a * k, {a * n, a + k, n / k});
        f.hint = L(u"先算一共有多少元，再算一个书包多少元。");
        break;
    }
    default: {
        // small is drawn with big − 5 as its upper bound, so the small box holds fewer.
        const int big = r.rnd(20, 40), small = r.rnd(8, big - 5), n = r.rnd(2, 5), m = r.rnd(2, 5);
        f.stem = L(u"一种大盒每盒装") + num(big) + L(u"个月饼，小盒每盒装") + num(small) + L(u"个。买了") + num(n) + L(u"大盒和") + num(m) + L(u"小盒，一共有{}个月饼。");
        // 30 and 12 a box, with 2 big and 3 small boxes, give 60 + 36 = 96; slip (30+12)·5 = 210
        // counts every box at both sizes.
        f.answer = num(big * n + small * m);
        numberWrongs(r, f, big * n + small * m, {(big + small) * (n + m), big * n, big * m + small * n});
        f.hint = L(u"把大盒、小盒分别列出来，再合起来。");
    }
    }
    return f;
}

// Diagrams: a sketch of the rectangle that grows, or a line diagram of two amounts.
Fact diagram(Random &r, const TopicContext &)
{
    Fact f;
    f.level = 4;
    switch (r.below(4)) {
    case 0: {
        // The added strip is add metres by the old width, so its area add·w gives the width back:
        // add 3, w 5 shows 15 square metres and answers 5.
        const int add = r.rnd(2, 8), w = r.rnd(3, 12);
        f.stem = L(u"一块长方形菜地，如果把它的长增加") + num(add) + L(u"米，面积就增加") + num(add * w) + L(u"平方米。这块菜地原来的宽是{}米。");
        f.answer = num(w);
        numberWrongs(r, f, w, {add * w - add, add, add + w});
        f.hint = L(u"画示意图：增加的部分也是长方形，它的长是") + num(add) + L(u"米，宽就是原来的宽。");
        break;
    }
    case 1: {
        // d is even, so the total minus d halves exactly: b=20, d=6 shows 46 kg, and (46 − 6) / 2
        // = 20. Slip 23 halves the total without removing the difference.
        const int b = r.rnd(10, 50), d = 2 * r.rnd(2, 10);
        f.stem = L(u"甲、乙两箱苹果一共") + num(2 * b + d) + L(u"千克，甲箱比乙箱多") + num(d) + L(u"千克，乙箱有{}千克。");
        f.answer = num(b);
        numberWrongs(r, f, b, {b + d, (2 * b + d) / 2, 2 * b});
        f.hint = L(u"画线段图：从总数里去掉多出的") + num(d) + L(u"千克，剩下的是乙箱的2倍。");
        break;
    }
    case 2: {
        // d is even, so the elder sister can hand over exactly half the difference: 8 more stamps
        // means giving 4.
        const int d = 2 * r.rnd(2, 12);
        f.stem = L(u"姐姐比妹妹多") + num(d) + L(u"张邮票，姐姐给妹妹{}张后，两人的邮票同样多。");
        f.answer = num(d / 2);
        numberWrongs(r, f, d / 2, {d, d * 2, d / 2 + 1});
        f.hint = L(u"画图看一看：多出的部分要平均分成两份。");
        break;
    }
    default: {
        // The lost strip runs the full length by the cut: w=5, l=9, cut 2 removes 18 square
        // metres; slip 10 uses the width instead.
        const int w = r.rnd(3, 10), l = w + r.rnd(2, 10), cut = r.rnd(1, w);
        f.stem = L(u"一个长方形花坛，宽") + num(w) + L(u"米，长比宽多") + num(l - w) + L(u"米。如果把宽减少") + num(cut) + L(u"米，面积就减少{}平方米。");
        f.answer = num(l * cut);
        numberWrongs(r, f, l * cut, {w * cut, l * w, (l - w) * cut});
        f.hint = L(u"画示意图：减少的部分是长") + num(l) + L(u"米、宽") + num(cut) + L(u"米的长方形。");
    }
    }
    return f;
}

// Converting: an unfamiliar question turned into one already solved.
Fact transform(Random &r, const TopicContext &c)
{
    Fact f;
    f.level = 4;
    // When c.volume is at least 10, the draw ranges over four cases instead of two, adding the two
    // fraction series to the area questions.
    switch (r.below(c.volume >= 10 ? 4 : 2)) {
    case 0: {
        // 10 by 6 with the path taken out leaves a 9 by 6 rectangle, 54 square metres; the slips
        // keep the full area or shorten the wrong side.
        const int a = r.rnd(6, 20), b = r.rnd(4, a - 1);
        f.stem = L(u"一块长方形草地，长") + num(a) + L(u"米，宽") + num(b) + L(u"米，中间修了一条宽1米的小路（与宽平行），剩下的草地面积是{}平方米。");
        f.answer = num((a - 1) * b);
        numberWrongs(r, f, (a - 1) * b, {a * b, a * (b - 1), (a - 1) * (b - 1)});
        f.hint = L(u"把小路“移”到一边，剩下的草地拼成一个长方形：想一想它的长和宽各是多少米。");
        break;
    }
    case 1: {
        const int base = r.rnd(4, 20), h = r.rnd(2, 12);
        f.stem = L(u"把一个底") + num(base) + L(u"厘米、高") + num(h) + L(u"厘米的平行四边形剪一剪、拼一拼，转化成长方形，这个长方形的面积是{}平方厘米。");
        f.answer = num(base * h);
        numberWrongs(r, f, base * h, {2 * (base + h), base * h / 2, base + h});
        f.hint = L(u"转化前后面积不变，长方形的长就是底，宽就是高。");
        break;
    }
    case 2: {
        const int n = r.rnd(3, 6);
        long long d = 1;
        QString sum;
        // Each pass doubles d and appends the next term, so d ends as 2^n: n=3 builds 1/2＋1/4＋1/8
        // with d=8.
        for (int i = 1; i <= n; ++i) {
            d *= 2;
            sum += (i > 1 ? L(u"＋") : QString()) + L(u"1/") + num(d);
        }
        f.stem = sum + L(u"＝{}");
        // The halves sum to one minus the last term, (d−1)/d, here 7÷8 through frac. The wrongs
        // are set directly as fraction strings, bypassing numberWrongs, and dropRepeatedWrongs
        // only removes clashes.
        f.answer = frac(d - 1, d);
        f.wrong = {frac(1, d), frac(n, d), frac(d + 1, d)};
        f.fraction = true;
        dropRepeatedWrongs(f);
        f.hint = L(u"把它转化成1减去最后一个分数：1－1/") + num(d) + L(u"。");
        break;
    }
    default: {
        const int n = r.rnd(3, 6);
        long long d = 1;
        QString text = L(u"1");
        // The same doubling, but subtracting leaves only the last term: n=3 gives 1−1/2−1/4−1/8 =
        // 1/8, with 7/8, 1/4 and 1/16 as wrongs.
        for (int i = 1; i <= n; ++i) {
            d *= 2;
            text += L(u"－1/") + num(d);
        }
        f.stem = text + L(u"＝{}");
        f.answer = frac(1, d);
        f.wrong = {frac(d - 1, d), frac(1, d / 2), frac(1, d * 2)};
        f.fraction = true;
        dropRepeatedWrongs(f);
        f.hint = L(u"画一个正方形表示1，依次去掉它的一半、一半的一半……剩下最后那一份。");
    }
    }
    return f;
}

// Supposing: all the cups are small cups, all the pens are pencils.
Fact suppose(Random &r, const TopicContext &)
{
    Fact f;
    f.level = 5;
    switch (r.below(3)) {
    case 0: {
        // The big cup holds k small cups, so the juice is (n + k) small cups: n=4, k=3, small 50
        // ml shows 350 ml and answers 50. Slip 70 counts the big cup as one small cup.
        const int n = r.rnd(3, 8), k = r.rnd(2, 5), small = r.rnd(4, 20) * 10;
        f.stem = L(u"把") + num((n + k) * small) + L(u"毫升果汁倒入") + num(n) + L(u"个小杯和1个大杯，正好都倒满。小杯的容量是大杯的1/") + num(k)
                 + L(u"，小杯的容量是{}毫升。");
        f.answer = num(small);
        numberWrongs(r, f, small, {(n + k) * small / (n + 1), small * k, (n + k) * small / n});
        f.hint = L(u"假设把大杯换成") + num(k) + L(u"个小杯，一共就是") + num(n + k) + L(u"个小杯。");
        break;
    }
    case 1: {
        // A pen costs k·p, so the bill is (a·k + b)·p: 2 pens, 3 pencils, k=4, p=2 shows 22 yuan,
        // the price of 11 pencils.
        const int a = r.rnd(2, 6), b = r.rnd(2, 8), k = r.rnd(2, 5), p = r.rnd(1, 5);
        f.stem = L(u"买") + num(a) + L(u"支钢笔和") + num(b) + L(u"支铅笔共用") + num((a * k + b) * p) + L(u"元，一支钢笔的价钱是一支铅笔的") + num(k)
                 + L(u"倍，一支铅笔{}元。");
        f.answer = num(p);
        numberWrongs(r, f, p, {(a * k + b) * p / (a + b), p * k, p + 1});
        f.hint = L(u"假设把钢笔都换成铅笔，一共相当于") + num(a * k + b) + L(u"支铅笔。");
        break;
    }
    default: {
        // Supposing all boats are small loses 2 seats per big boat: 3 big and 5 small seat 38, all
        // small would seat 32, and 6 / 2 = 3.
        const int big = r.rnd(2, 8), small = r.rnd(2, 8);
        f.stem = L(u"有") + num(big + small) + L(u"条船，大船每条坐6人，小船每条坐4人，一共坐了") + num(6 * big + 4 * small) + L(u"人，大船有{}条。");
        f.answer = num(big);
        numberWrongs(r, f, big, {small, big + 1, (big + small) / 2});
        f.hint = L(u"假设全是小船，就少坐了") + num(2 * big) + L(u"人，每条大船比小船多坐2人。");
    }
    }
    return f;
}

// Codes: an identity number, a pupil's number.
Fact codes(Random &r, const TopicContext &)
{
    Fact f;
    f.level = 3;
    const int year = r.rnd(1960, 2016), month = r.rnd(1, 13), day = r.rnd(1, 29);
    const QString region = pickText(r, {L(u"110108"), L(u"320102"), L(u"440305"), L(u"510107"), L(u"330106")});
    const int order = r.rnd(10, 100), sexDigit = r.rnd(0, 10);
    // The id is the region, the year, a two-digit month and day, order, the sex digit, then a last
    // character drawn from the digits and X. This puts the birth date in positions 7 to 14 and the
    // sex digit second from the end, as the hints say.
    const QString id = region + num(year) + num(month).rightJustified(2, QLatin1Char('0')) + num(day).rightJustified(2, QLatin1Char('0')) + num(order)
                       + num(sexDigit) + QString(QStringLiteral("0123456789X").at(r.below(11)));
    switch (r.below(5)) {
    case 0:
        f.stem = L(u"身份证号码") + id + L(u"的主人出生于{}年。");
        f.answer = num(year);
        // This slip reads the first four digits of the region code as if they were the year.
        numberWrongs(r, f, year, {year + 1, year - 1, region.left(4).toLongLong()});
        f.hint = L(u"第7～10位表示出生的年份。");
        break;
    case 1:
        f.stem = L(u"身份证号码的倒数第二位是奇数表示男性，是偶数表示女性。号码") + id + L(u"的主人是{}性。");
        // An odd sex digit gives 男 and an even one 女, so only the other sex is offered as wrong:
        // digit 7 answers 男.
        f.answer = sexDigit % 2 ? L(u"男") : L(u"女");
        f.wrong = {sexDigit % 2 ? L(u"女") : L(u"男")};
        f.hint = L(u"看倒数第二位：") + num(sexDigit) + L(u"。");
        break;
    case 2:
        f.stem = L(u"我国居民的身份证号码一共有{}位。");
        f.answer = L(u"18");
        f.wrong = {L(u"15"), L(u"16"), L(u"20")};
        f.hint = L(u"数一数自己的身份证号码有几位。");
        // This fixed fact overrides the level of 3 set above.
        f.level = 1;
        break;
    case 3: {
        const int enter = r.rnd(2018, 2026), cls = r.rnd(1, 10), no = r.rnd(1, 46);
        f.stem = L(u"学校给学生编号：“20210512”表示2021年入学、5班、12号。") + num(enter) + L(u"年入学、") + num(cls) + L(u"班、") + num(no)
                 + L(u"号的学生编号是{}。");
        // The year is followed by class and number, each padded to two digits: 2023, class 3,
        // number 7 gives 20230307. The wrongs drop the padding (202337), swap class and number
        // (20230703) or shorten the year (230307).
        f.answer = num(enter) + num(cls).rightJustified(2, QLatin1Char('0')) + num(no).rightJustified(2, QLatin1Char('0'));
        f.wrong = {num(enter) + num(cls) + num(no), num(enter) + num(no).rightJustified(2, QLatin1Char('0')) + num(cls).rightJustified(2, QLatin1Char('0')),
                   num(enter % 100) + num(cls).rightJustified(2, QLatin1Char('0')) + num(no).rightJustified(2, QLatin1Char('0'))};
        dropRepeatedWrongs(f);
        f.hint = L(u"按“年份、班级、学号”的顺序写，班级和学号都写两位。");
        break;
    }
    default:
        f.stem = L(u"身份证号码") + id + L(u"中，表示出生日期的是第7位到第14位，这个人的生日是{}月。");
        f.answer = num(month);
        // January's previous month wraps to 12 instead of 0; a day equal to the month is removed
        // by dropRepeatedWrongs.
        numberWrongs(r, f, month, {day, month + 1, month > 1 ? month - 1 : 12});
        f.hint = L(u"第11、12位表示月份。");
    }
    return f;
}

// Matches: every two teams play once, or the loser of each match goes out.
Fact matches(Random &r, const TopicContext &)
{
    Fact f;
    f.level = 4;
    // n is shared by the first three cases.
    const int n = r.rnd(3, 13);
    switch (r.below(4)) {
    case 0:
        f.stem = num(n) + L(u"支球队进行单循环比赛（每两支球队都要比赛一场），一共要比赛{}场。");
        // Each of n teams meets n − 1 others, and each match is counted twice: 6 teams give 6·5/2
        // = 15; slip 30 forgets to halve.
        f.answer = num(n * (n - 1) / 2);
        numberWrongs(r, f, n * (n - 1) / 2, {n * (n - 1), n - 1, n * n / 2});
        f.hint = L(u"每支球队要和另外") + num(n - 1) + L(u"支球队各赛一场，每场被算了两次。");
        break;
    case 1:
        f.stem = num(n) + L(u"名选手进行淘汰赛，每场比赛淘汰一名选手，决出冠军一共要比赛{}场。");
        // Every player but the champion is knocked out once, one per match: 8 players need 7
        // matches.
        f.answer = num(n - 1);
        numberWrongs(r, f, n - 1, {n, n * (n - 1) / 2, n / 2});
        f.hint = L(u"除了冠军，每名选手都要被淘汰一次，每场淘汰一人。");
        break;
    case 2:
        // This is the reverse of case 0: 15 matches answers 6.
        f.stem = L(u"一次乒乓球单循环赛一共比赛了") + num(n * (n - 1) / 2) + L(u"场，有{}名选手参加。");
        f.answer = num(n);
        numberWrongs(r, f, n, {n + 1, n - 1, n * (n - 1) / 4});
        f.hint = L(u"试一试：几名选手每两人赛一场，正好是") + num(n * (n - 1) / 2) + L(u"场？");
        break;
    default: {
        const int m = r.rnd(3, 7);
        f.stem = num(2 * m) + L(u"支球队平均分成两组，每组内进行单循环比赛，小组赛一共要比赛{}场。");
        // Two groups of m each play m(m−1)/2, together m(m−1): 8 teams in groups of 4 give 12,
        // while slip 28 is a round robin of all 8.
        f.answer = num(m * (m - 1));
        numberWrongs(r, f, m * (m - 1), {m * (m - 1) / 2, 2 * m * (2 * m - 1) / 2, 2 * m - 1});
        f.hint = L(u"每组") + num(m) + L(u"支球队，先算一组比赛几场，再乘2。");
    }
    }
    return f;
}

// The dripping tap: from a minute's drops to a day's and a year's water.
Fact drips(Random &r, const TopicContext &)
{
    Fact f;
    f.level = 4;
    switch (r.below(4)) {
    case 0: {
        const int a = r.rnd(20, 80);
        f.stem = L(u"一个没有关紧的水龙头每分钟滴") + num(a) + L(u"滴水，1小时滴{}滴水。");
        // 30 drops a minute gives 1800 an hour; slip a·24 confuses hours with days.
        f.answer = num(a * 60);
        numberWrongs(r, f, a * 60, {a * 24, a + 60, a * 100});
        f.hint = L(u"1小时＝60分。");
        break;
    }
    case 1: {
        const int a = r.rnd(2, 9) * 10;
        f.stem = L(u"一个水龙头每分钟漏水") + num(a) + L(u"克，一天（24小时）漏水{}克。");
        // The sum goes minute to hour to day: 30 g a minute gives 30·60·24 = 43200 g. The slips
        // stop at the hour or use 12 hours.
        f.answer = num(a * 60 * 24);
        numberWrongs(r, f, a * 60 * 24, {a * 24, a * 60, a * 60 * 12});
        f.hint = L(u"先算1小时漏多少克，再算24小时。");
        break;
    }
    case 2: {
        const int kg = r.rnd(2, 30);
        f.stem = L(u"一个没有关紧的水龙头一天大约浪费") + num(kg) + L(u"千克水，一年（365天）大约浪费{}千克水。");
        f.answer = num(kg * 365);
        // The slips use a 30-day month, a 360-day year, or add instead of multiplying.
        numberWrongs(r, f, kg * 365, {kg * 30, kg * 360, kg + 365});
        f.hint = L(u"一天的水量×365。");
        break;
    }
    default: {
        const int taps = r.rnd(3, 20), kg = r.rnd(2, 20);
        f.stem = L(u"学校有") + num(taps) + L(u"个水龙头没有关紧，每个每天浪费") + num(kg) + L(u"千克水，30天一共浪费{}千克水。");
        // taps·kg is one day's waste, times 30: 5 taps at 4 kg waste 600 kg; one slip uses 31
        // days.
        f.answer = num(taps * kg * 30);
        numberWrongs(r, f, taps * kg * 30, {taps * kg, taps * 30 + kg, taps * kg * 31});
        f.hint = L(u"先算一天浪费多少千克，再乘30。");
    }
    }
    return f;
}

// Counting figures in order: segments on a line, angles at a point, routes through a town.
Fact countShapes(Random &r, const TopicContext &)
{
    Fact f;
    f.level = 4;
    const int n = r.rnd(3, 9);
    switch (r.below(3)) {
    case 0:
        f.stem = L(u"一条线段上有") + num(n) + L(u"个点（包括两个端点），图中一共有{}条线段。");
        // Count from each point to every later one: 5 points give 4+3+2+1 = 10 segments, n(n−1)/2.
        f.answer = num(n * (n - 1) / 2);
        numberWrongs(r, f, n * (n - 1) / 2, {n - 1, n, n * (n - 1)});
        f.hint = L(u"按顺序数：以第一个点为端点的有") + num(n - 1) + L(u"条，以第二个点为左端点的有") + num(n - 2) + L(u"条……");
        break;
    case 1:
        f.stem = L(u"从一个点引出") + num(n) + L(u"条射线，每两条射线组成一个角，一共组成{}个角。");
        // n rays pair up like points on a line, so the count is the same: 5 rays make 10 angles.
        f.answer = num(n * (n - 1) / 2);
        numberWrongs(r, f, n * (n - 1) / 2, {n - 1, n, n * (n - 1)});
        f.hint = L(u"先数由相邻两条射线组成的角，再数隔一条的，依次数下去。");
        break;
    default: {
        const int a = r.rnd(2, 6), b = r.rnd(2, 6);
        f.stem = L(u"从学校到公园有") + num(a) + L(u"条路，从公园到少年宫有") + num(b) + L(u"条路，从学校经过公园到少年宫一共有{}种走法。");
        // Each road to the park continues by any of the b roads: 3 and 4 roads give 12; slip 7
        // adds them.
        f.answer = num(a * b);
        numberWrongs(r, f, a * b, {a + b, a * b + 1, a * b - 1});
        f.hint = L(u"每一条去公园的路都可以接") + num(b) + L(u"条去少年宫的路。");
    }
    }
    return f;
}

// Planning a trip: tickets, buses, what each pays.
Fact plans(Random &r, const TopicContext &)
{
    Fact f;
    f.level = 4;
    switch (r.below(5)) {
    case 3: {
        // Price a head: a big bus of 40 or a small one of 25 seats.
        const int big = r.rnd(30, 60) * 10, small = r.rnd(20, 45) * 10;
        // Equal cost a head has no single answer, so that pair draws a fresh plan; the empty
        // braces pass a default TopicContext, which plans does not read.
        if (big * 25 == small * 40)
            return plans(r, {});
        f.stem = L(u"大客车每辆限坐40人，租金") + num(big) + L(u"元；小客车每辆限坐25人，租金") + num(small) + L(u"元。坐满时，平均每人的租金{}便宜。");
        // big/40 < small/25 is compared as big·25 < small·40 to stay in whole numbers. 400 and 300
        // yuan give 10000 < 12000, so the big bus at 10 a head beats 12; 400 and 250 would tie.
        f.answer = big * 25 < small * 40 ? L(u"大客车") : L(u"小客车");
        f.wrong = {big * 25 < small * 40 ? L(u"小客车") : L(u"大客车"), L(u"一样")};
        f.forms = FormChoice | FormJudge;
        f.hint = L(u"分别算出每人的租金：") + num(big) + L(u"÷40和") + num(small) + L(u"÷25，再比较。");
        break;
    }
    case 4: {
        const int each = r.rnd(3, 10) * 5, pupils = r.rnd(30, 50);
        f.stem = L(u"秋游时每名同学交") + num(each) + L(u"元活动费，全班") + num(pupils) + L(u"名同学一共交{}元。");
        f.answer = num(each * pupils);
        numberWrongs(r, f, each * pupils, {each + pupils, each * pupils + each, each * (pupils - 1)});
        f.hint = L(u"每人交的钱×人数。");
        f.level = 3;
        break;
    }
    case 0: {
        // child = adult / 2 rounds down for an odd adult price, so 15 gives 7. As an example, 3
        // teachers at 20 and 40 pupils at 10 cost 460.
        const int teachers = r.rnd(2, 6), pupils = r.rnd(20, 50), adult = r.rnd(2, 6) * 5, child = adult / 2;
        f.stem = num(teachers) + L(u"位老师带") + num(pupils) + L(u"名学生去公园，成人票每张") + num(adult) + L(u"元，学生票每张") + num(child) + L(u"元，买门票一共要{}元。");
        f.answer = num(teachers * adult + pupils * child);
        numberWrongs(r, f, teachers * adult + pupils * child, {(teachers + pupils) * adult, (teachers + pupils) * child, teachers * child + pupils * adult});
        f.hint = L(u"分别算出老师和学生的门票钱，再相加。");
        break;
    }
    case 1: {
        // people is whole busloads plus a part-load from rnd(1, seats), and the answer adds one
        // bus for the rest: 40 seats and 95 people give 2 + 1 = 3; slip 2 leaves the rest behind.
        const int seats = pick(r, QList<int>{30, 40, 45, 50}), people = r.rnd(2, 6) * seats + r.rnd(1, seats);
        f.stem = L(u"五年级") + num(people) + L(u"人去秋游，每辆车最多坐") + num(seats) + L(u"人，至少要租{}辆车。");
        f.answer = num(people / seats + 1);
        numberWrongs(r, f, people / seats + 1, {people / seats, people / seats + 2, people % seats});
        f.hint = L(u"剩下的人也要坐一辆车，用“进一法”。");
        break;
    }
    default: {
        const int seats = 45, each = r.rnd(8, 30) * 2;  // tenths of a yuan a head, an even count
        // The rent is 45 · each / 10: each 24 (2.4 yuan) gives rent 108 and the answer "2.4"
        // through dec. The wrongs "24", "2.5" and "2.3" misplace the point or step by a tenth.
        const int rent = seats * each / 10;
        if ((seats * each) % 10)
            return plans(r, {});
        f.stem = L(u"租一辆能坐45人的大客车要") + num(rent) + L(u"元，正好坐满45人，平均每人要付{}元。");
        f.answer = dec(each, 1);
        f.wrong = {dec(each * 10, 1), dec(each + 1, 1), dec(each > 1 ? each - 1 : each + 2, 1)};
        dropRepeatedWrongs(f);
        f.hint = L(u"总价÷人数＝每人的钱数。");
    }
    }
    return f;
}

// Patterns found with a calculator.
Fact calculator(Random &r, const TopicContext &)
{
    Fact f;
    f.level = 3;
    switch (r.below(4)) {
    case 0: {
        // n ones squared count up to n and back down: n=4 gives 1111·1111 = 1234321, and even
        // 1111111 squared fits in long long.
        const int n = r.rnd(4, 7);
        QString ones;
        for (int i = 0; i < n; ++i)
            ones += QLatin1Char('1');
        const long long v = ones.toLongLong();
        f.stem = L(u"用计算器算一算，找规律：11×11＝121，111×111＝12321，") + ones + L(u"×") + ones + L(u"＝{}");
        f.answer = num(v * v);
        numberWrongs(r, f, v * v, {v * v + 10, v * 11, v * v - 100});
        f.hint = L(u"积的数字从1依次增加到") + num(n) + L(u"，再依次减少到1。");
        break;
    }
    case 1: {
        const int k = r.rnd(2, 10);
        // 37·3 = 111, so 37·3k = 111k: 37 × 12 = 444.
        f.stem = L(u"用计算器算一算，找规律：37×3＝111，37×6＝222，37×") + num(3 * k) + L(u"＝{}");
        f.answer = num(111 * k);
        numberWrongs(r, f, 111 * k, {111 * (k + 1), 37 * k, 111 * k + 1});
        f.hint = L(u"乘数是3的几倍，积就是111的几倍。");
        break;
    }
    case 2: {
        const int n = r.rnd(3, 8);
        long long a = 0;
        // a is 12…n and ones has n + 1 ones, following 12…n × 9 + (n+1): n=4 gives 1234 × 9 + 5 =
        // 11111.
        for (int i = 1; i <= n; ++i)
            a = a * 10 + i;
        long long ones = 0;
        for (int i = 0; i <= n; ++i)
            ones = ones * 10 + 1;
        f.stem = L(u"用计算器算一算，找规律：1×9＋2＝11，12×9＋3＝111，") + num(a) + L(u"×9＋") + num(n + 1) + L(u"＝{}");
        f.answer = num(ones);
        numberWrongs(r, f, ones, {ones / 10, ones * 10 + 1, ones + 1});
        f.hint = L(u"得数全是1，1的个数和最后加上的那个数相同。");
        break;
    }
    default: {
        // Both factors are long long, so the product is computed in 64 bits.
        const long long a = r.rnd(1001, 9999), b = r.rnd(101, 999);
        f.stem = L(u"用计算器计算：") + num(a) + L(u"×") + num(b) + L(u"＝{}");
        f.answer = num(a * b);
        numberWrongs(r, f, a * b, {a * b + 10, a * b - 100, a * b + 1000});
        f.hint = L(u"依次按数字键和运算键，最后按“＝”键。");
    }
    }
    return f;
}

}

// Registers each generator of this file under its id string, which is what topicGenerator and
// topicIds look up; countShapes is stored as "countshapes".
void addStrategyTopics(TopicTable &t)
{
    t.insert(QStringLiteral("steps"), steps);
    t.insert(QStringLiteral("tabulate"), tabulate);
    t.insert(QStringLiteral("diagram"), diagram);
    t.insert(QStringLiteral("transform"), transform);
    t.insert(QStringLiteral("suppose"), suppose);
    t.insert(QStringLiteral("codes"), codes);
    t.insert(QStringLiteral("matches"), matches);
    t.insert(QStringLiteral("drips"), drips);
    t.insert(QStringLiteral("countshapes"), countShapes);
    t.insert(QStringLiteral("plans"), plans);
    t.insert(QStringLiteral("calculator"), calculator);
}

}
