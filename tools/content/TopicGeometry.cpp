// Shapes and solids, angles, perimeter, area and volume, circles, and positions and directions,
// most of them with a drawn picture.
#include "TopicSupport.h"

#include <QRegularExpression>

#include "Picture.h"

namespace bank {
namespace {

QStringList others(const QStringList &all, const QString &answer, Random &r, int count)
{
    QStringList rest = all;
    rest.removeAll(answer);
    QStringList out;
    while (out.size() < count && !rest.isEmpty())
        out << rest.takeAt(r.below(int(rest.size())));
    return out;
}

// Facts of one kind: a stem with its answer and the wrong answers, "|"-separated. A fact whose
// idea differs from the rest of its list brings its own hint.
struct Known
{
    const char16_t *stem;
    const char16_t *answer;
    const char16_t *wrong;
    const char16_t *hint = nullptr;
};

Fact knownFact(Random &r, const Known *list, int count, const QString &hint, int level)
{
    const Known &k = list[r.below(count)];
    Fact f;
    f.stem = QString::fromUtf16(k.stem);
    f.answer = QString::fromUtf16(k.answer);
    f.wrong = QString::fromUtf16(k.wrong).split(QLatin1Char('|'));
    f.wrong.removeAll(f.answer);
    f.hint = k.hint ? QString::fromUtf16(k.hint) : hint;
    f.level = level;
    return f;
}

Fact solids(Random &r, const TopicContext &c)
{
    const QStringList names{QStringLiteral("长方体"), QStringLiteral("正方体"), QStringLiteral("圆柱"), QStringLiteral("球")};
    const QString name = pickText(r, names);
    Fact f;
    if (r.below(4) == 0 && c.volume >= 1) {
        struct Item { const char16_t *thing; const char16_t *shape; };
        static const Item items[] = {{u"魔方", u"正方体"}, {u"乒乓球", u"球"},   {u"牙膏盒", u"长方体"}, {u"易拉罐", u"圆柱"},
                                     {u"篮球", u"球"},     {u"骰子", u"正方体"},   {u"铅笔盒", u"长方体"}, {u"茶叶罐", u"圆柱"},
                                     {u"足球", u"球"},     {u"地球仪的球面", u"球"}, {u"冰箱", u"长方体"}, {u"砖块", u"长方体"},
                                     {u"蜡烛", u"圆柱"},   {u"正方体积木", u"正方体"}, {u"纸巾盒", u"长方体"}, {u"圆柱形笔筒", u"圆柱"}};
        const Item &it = items[r.below(16)];
        f.stem = QString::fromUtf16(it.thing) + QStringLiteral("的形状是{}。");
        f.answer = QString::fromUtf16(it.shape);
        f.wrong = others(names, f.answer, r, 3);
        f.hint = QStringLiteral("想一想它的面是平平的还是弯弯的，能不能滚动。");
        f.level = 2;
        return f;
    }
    if (r.below(3) == 0) {
        static const Known known[] = {{u"长方体、正方体、圆柱和球中，最容易滚动的是{}。", u"球", u"长方体|正方体|圆柱"},
                                      {u"把圆柱放倒在桌上，它{}滚动。", u"能", u"不能"},
                                      {u"长方体和正方体的面都是{}的，放在桌上不会滚动。", u"平平", u"弯弯"},
                                      {u"圆柱的上下两个面是{}。", u"圆", u"正方形|长方形|三角形"},
                                      {u"站得稳、又能往前滚的立体图形是{}。", u"圆柱", u"球|正方体|长方体"},
                                      {u"从各个方向看都是圆的立体图形是{}。", u"球", u"圆柱|正方体|长方体"}};
        return knownFact(r, known, int(std::size(known)), QStringLiteral("拿出积木摸一摸、滚一滚、堆一堆。"), 2);
    }
    f.picture = picture::solid(name);
    f.stem = QStringLiteral("图中的立体图形是{}。");
    f.answer = name;
    f.wrong = others(names, name, r, 3);
    f.forms = FormChoice | FormJudge | FormFill;
    f.hint = QStringLiteral("长方体的面是长方形（也可能有两个正方形），正方体的6个面一样大，圆柱上下一样粗，球从哪个方向看都是圆。");
    f.level = 1;
    return f;
}

// Making shapes by hand: tracing the faces of solids, folding and cutting paper, laying sticks,
// putting pieces together and the seven pieces of a tangram.
Fact planeMaking(Random &r, const TopicContext &c)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    const QStringList shapes{L(u"三角形"), L(u"正方形"), L(u"长方形"), L(u"圆")};
    // Folded paper and squares laid side by side have straight edges: never a circle.
    const QStringList straight{L(u"三角形"), L(u"正方形"), L(u"长方形")};
    Fact f;
    f.level = 2;
    switch (r.below(6)) {
    case 0: {
        struct Trace { const char16_t *what; const char16_t *shape; };
        static const Trace traces[] = {{u"沿着牙膏盒的一个大面画一圈", u"长方形"}, {u"沿着魔方的一个面画一圈", u"正方形"},
                                       {u"沿着易拉罐的底面画一圈", u"圆"},       {u"沿着茶叶罐的底面画一圈", u"圆"},
                                       {u"沿着正方体积木的一个面画一圈", u"正方形"}, {u"沿着数学书的封面画一圈", u"长方形"},
                                       {u"沿着三角形积木片的边画一圈", u"三角形"}};
        const Trace &t = traces[r.below(7)];
        f.stem = L(t.what) + L(u"，可以画出一个{}。");
        f.answer = L(t.shape);
        f.wrong = others(shapes, f.answer, r, 3);
        f.hint = L(u"立体图形的一个面，描下来就是一个平面图形。");
        f.level = 1;
        break;
    }
    case 1: {
        struct Count { const char16_t *stem; const char16_t *answer; };
        static const Count counts[] = {{u"一副七巧板一共有{}块。", u"7"},           {u"一副七巧板中有{}个三角形。", u"5"},
                                       {u"一副七巧板中有{}个正方形。", u"1"},        {u"一副七巧板中有{}个平行四边形。", u"1"},
                                       {u"一副七巧板中，大三角形有{}个。", u"2"}};
        const Count &k = counts[r.below(5)];
        f.stem = L(k.stem);
        f.answer = L(k.answer);
        f.wrong = others({L(u"1"), L(u"2"), L(u"3"), L(u"5"), L(u"7")}, f.answer, r, 3);
        f.hint = L(u"拿出一副七巧板，按形状分一分，再数一数。");
        f.level = 2;
        break;
    }
    case 2: {
        struct Sticks { const char16_t *stem; int n; };
        static const Sticks sticks[] = {{u"用同样长的小棒摆一个正方形，要{}根。", 4},
                                        {u"用小棒摆一个三角形，至少要{}根。", 3},
                                        {u"用同样长的小棒摆两个分开的正方形，要{}根。", 8},
                                        {u"用同样长的小棒摆两个连在一起的正方形（共用一条边），要{}根。", 7},
                                        {u"用同样长的小棒摆三个连成一排的正方形，要{}根。", 10},
                                        {u"用同样长的小棒摆两个连在一起的三角形（共用一条边），要{}根。", 5}};
        const Sticks &k = sticks[r.below(6)];
        f.stem = L(k.stem);
        f.answer = num(k.n);
        f.wrong = {num(k.n + 1), num(k.n - 1), num(k.n + 2)};
        // Joined shapes share a side; two separate squares do not.
        const bool joined = L(k.stem).contains(u"连");
        f.hint = joined ? L(u"先画一画，共用的边只要一根小棒。") : k.n > 4 ? L(u"每个正方形要4根小棒，两个分开摆，小棒不共用。") : L(u"图形有几条边，就要几根小棒。");
        f.level = k.n > 4 ? 3 : 1;
        break;
    }
    case 3: {
        struct Join { const char16_t *stem; const char16_t *shape; };
        static const Join joins[] = {{u"用2个完全一样的正方形可以拼成一个{}。", u"长方形"},
                                     {u"把一张正方形纸沿着对角线对折，折出的形状是{}。", u"三角形"},
                                     {u"把一张正方形纸上下对折，折出的形状是{}。", u"长方形"},
                                     {u"用4个完全一样的小正方形可以拼成一个大{}。", u"正方形"},
                                     {u"把一张长方形纸剪去一个最大的正方形，剩下的部分是{}（或正方形）。", u"长方形"}};
        const Join &j = joins[r.below(5)];
        f.stem = L(j.stem);
        f.answer = L(j.shape);
        f.wrong = others(straight, f.answer, r, 2);
        f.hint = L(u"拿出纸片动手折一折、拼一拼。");
        f.level = 2;
        break;
    }
    case 4: {
        const QString name = pickText(r, {L(u"正方形"), L(u"长方形")});
        const bool square = name == L(u"正方形");
        f.stem = name + (square ? L(u"的4条边{}长。") : L(u"相对的两条边{}长。"));
        f.answer = L(u"一样");
        f.wrong = {L(u"不一样")};
        f.forms = FormChoice | FormFill;
        // A ruler measures in 厘米, met in the second year; before that the sides are folded onto each other.
        f.hint = c.volume <= 2 ? L(u"把纸片对折，比一比两条边能不能完全重合。") : L(u"用尺子量一量，或者对折比一比。");
        f.level = 2;
        break;
    }
    default: {
        const int n = r.rnd(2, 4);
        f.stem = L(u"用") + num(n) + L(u"个同样的小正方形排成一排，拼成的图形是{}。");
        f.answer = L(u"长方形");
        f.wrong = others(straight, f.answer, r, 2);
        f.hint = L(u"几个同样的正方形排成一排，长边比短边长。");
        f.level = 2;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact parallelsFacts(Random &r, const TopicContext &c);
Fact quadrilaterals(Random &r);

// Parallelograms and trapezoids in the fourth year: what makes them, their heights, special kinds.
// A section about parallelograms alone says nothing of trapezoids.
Fact quadFacts(Random &r, const TopicContext &c)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    const bool trapezoids = !c.sectionAbout({u"平行四边形"}) || c.sectionAbout({u"梯形"});
    struct Item { const char16_t *stem; const char16_t *answer; const char16_t *wrong; bool trapezoid; };
    static const Item items[] = {{u"两组对边分别平行的四边形叫做{}。", u"平行四边形", u"梯形|长方形", false},
                                 {u"平行四边形{}变形，这是它的特性。", u"容易", u"不容易", false},
                                 {u"长方形和正方形都是特殊的{}。", u"平行四边形", u"梯形|三角形", false},
                                 {u"平行四边形的两组对边分别{}且相等。", u"平行", u"垂直|相交", false},
                                 {u"把一个长方形框架拉成平行四边形，它的周长{}。", u"不变", u"变大|变小", false},
                                 {u"只有一组对边平行的四边形叫做{}。", u"梯形", u"平行四边形|长方形", true},
                                 {u"两腰相等的梯形叫做{}梯形。", u"等腰", u"直角|等边", true},
                                 {u"有一个角是直角的梯形叫做{}梯形。", u"直角", u"等腰|锐角", true},
                                 {u"梯形中互相平行的一组对边叫做梯形的{}。", u"底", u"腰|高", true},
                                 {u"梯形中不平行的一组对边叫做梯形的{}。", u"腰", u"底|高", true},
                                 {u"用两个完全一样的梯形{}拼成一个平行四边形。", u"能", u"不能", true}};
    Fact f;
    if (r.below(3) == 0) {
        // The perimeter of a drawn-in-words parallelogram or isosceles trapezoid.
        const int a = r.rnd(3, 16), b = r.rnd(2, a);
        if (trapezoids && r.below(2)) {
            // The legs reach across: each is longer than half the difference of the bases.
            const int top = b, bottom = a + r.rnd(2, 8), leg = qMax(r.rnd(3, 10), (bottom - top) / 2 + 1 + r.rnd(0, 3));
            f.stem = L(u"一个等腰梯形的上底是") + num(top) + L(u"厘米，下底是") + num(bottom) + L(u"厘米，一条腰长") + num(leg)
                     + L(u"厘米，它的周长是{}厘米。");
            f.answer = num(top + bottom + 2 * leg);
            f.wrong = {num(top + bottom + leg), num(2 * (top + bottom)), num(top + bottom + 2 * leg + 2)};
            f.hint = L(u"等腰梯形的两条腰相等：周长＝上底＋下底＋腰×2。");
        } else {
            f.stem = L(u"一个平行四边形相邻的两条边分别长") + num(a) + L(u"厘米和") + num(b) + L(u"厘米，它的周长是{}厘米。");
            f.answer = num(2 * (a + b));
            f.wrong = {num(a + b), num(a * b), num(2 * (a + b) + 2)};
            f.hint = L(u"平行四边形的对边相等：周长＝（相邻两边的和）×2。");
        }
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.level = 3;
        return f;
    }
    QList<const Item *> pool;
    for (const Item &it : items)
        if (trapezoids || !it.trapezoid)
            pool << &it;
    const Item &k = *pool.at(r.below(int(pool.size())));
    f.stem = L(k.stem);
    f.answer = L(k.answer);
    f.wrong = L(k.wrong).split(QLatin1Char('|'));
    f.hint = k.trapezoid ? L(u"梯形只有一组对边平行：平行的两边是上底和下底，不平行的两边是腰。")
                         : L(u"平行四边形两组对边分别平行且相等；长方形、正方形是特殊的平行四边形。");
    f.level = 2;
    if (f.answer == L(u"能") || f.answer == L(u"容易"))
        f.forms = FormChoice | FormFill;
    return f;
}

// What makes a rectangle and a square: sides and right angles, and telling them apart.
Fact rectangleFacts(Random &r)
{
    Fact f;
    f.level = 2;
    switch (r.below(8)) {
    case 5: {
        const int a = r.rnd(5, 20), b = r.rnd(2, a);
        const bool longSide = r.below(2);
        f.stem = QStringLiteral("一个长方形的长是") + num(a) + QStringLiteral("厘米，宽是") + num(b) + QStringLiteral("厘米，和") + (longSide ? QStringLiteral("长") : QStringLiteral("宽"))
                 + QStringLiteral("相对的那条边长{}厘米。");
        f.answer = num(longSide ? a : b);
        f.wrong = {num(longSide ? b : a), num(a + b), num(2 * (longSide ? a : b))};
        f.hint = QStringLiteral("长方形的对边相等。");
        break;
    }
    case 6: {
        const int a = r.rnd(2, 30);
        f.stem = QStringLiteral("一个正方形的一条边长") + num(a) + QStringLiteral("分米，另外三条边每条长{}分米。");
        f.answer = num(a);
        f.wrong = {num(a * 3), num(a * 4), num(a + 1)};
        f.hint = QStringLiteral("正方形的四条边都相等。");
        break;
    }
    case 7: {
        const int k = r.rnd(2, 9);
        f.stem = QStringLiteral("用") + num(4 * k) + QStringLiteral("根同样长的小棒围成一个正方形，每条边用{}根。");
        f.answer = num(k);
        f.wrong = {num(4 * k), num(2 * k), num(k + 4)};
        f.hint = QStringLiteral("正方形有4条同样长的边。");
        break;
    }
    case 0:
        f.stem = QStringLiteral("长方形的对边{}，四个角都是直角。");
        f.answer = QStringLiteral("相等");
        f.wrong = {QStringLiteral("不相等"), QStringLiteral("互相垂直")};
        f.hint = QStringLiteral("量一量长方形的四条边，再比一比。");
        f.level = 1;
        break;
    case 1:
        f.stem = QStringLiteral("正方形的四条边都{}，四个角都是直角。");
        f.answer = QStringLiteral("相等");
        f.wrong = {QStringLiteral("不相等"), QStringLiteral("是直角")};
        f.hint = QStringLiteral("把正方形纸对折再对折，看一看四条边能不能重合。");
        f.level = 1;
        break;
    case 2:
        f.stem = QStringLiteral("长方形和正方形都有4个角，每个角都是{}。");
        f.answer = QStringLiteral("直角");
        f.wrong = {QStringLiteral("锐角"), QStringLiteral("钝角")};
        f.hint = QStringLiteral("用三角板上的直角比一比。");
        break;
    case 3: {
        const bool square = r.below(2);
        f.stem = square ? QStringLiteral("用4根同样长的小棒，可以围成一个{}。") : QStringLiteral("用2根长小棒和2根短小棒，可以围成一个{}。");
        f.answer = square ? QStringLiteral("正方形") : QStringLiteral("长方形");
        f.wrong = {square ? QStringLiteral("长方形") : QStringLiteral("正方形"), QStringLiteral("三角形")};
        f.hint = QStringLiteral("正方形四条边都相等，长方形对边相等。");
        break;
    }
    default: {
        const QString name = r.below(2) ? QStringLiteral("长方形") : QStringLiteral("正方形");
        f.picture = picture::planeShape(name);
        f.stem = QStringLiteral("图中的平面图形是{}。");
        f.answer = name;
        f.wrong = {name == QStringLiteral("长方形") ? QStringLiteral("正方形") : QStringLiteral("长方形"), QStringLiteral("平行四边形")};
        f.forms = FormChoice | FormJudge | FormFill;
        f.hint = QStringLiteral("看一看四条边是不是都一样长。");
        f.level = 1;
    }
    }
    return f;
}

// The second year's polygons: named by their sides, with as many angles as sides.
Fact polygonFacts(Random &r)
{
    const int n = r.rnd(4, 9);
    const QString name = chineseNumber(n) + QStringLiteral("边形");
    Fact f;
    f.level = 2;
    switch (r.below(4)) {
    case 0:
        f.stem = QStringLiteral("由") + num(n) + QStringLiteral("条线段围成的图形叫做{}。");
        f.answer = name;
        f.wrong = {chineseNumber(n - 1) + QStringLiteral("边形"), chineseNumber(n + 1) + QStringLiteral("边形")};
        f.hint = QStringLiteral("几条线段围成，就叫几边形。");
        f.level = 1;
        break;
    case 1:
        f.stem = name + QStringLiteral("有{}条边。");
        f.answer = num(n);
        f.wrong = {num(n - 1), num(n + 1), num(n * 2)};
        f.hint = QStringLiteral("几边形就有几条边。");
        f.level = 1;
        break;
    case 2:
        f.stem = name + QStringLiteral("有{}个角。");
        f.answer = num(n);
        f.wrong = {num(n - 1), num(n + 1), num(n * 2)};
        f.hint = QStringLiteral("多边形有几条边，就有几个角。");
        break;
    default:
        f.stem = QStringLiteral("一张") + (n == 4 ? QStringLiteral("长方形") : name) + QStringLiteral("纸，沿着两条相邻的边上的两点剪去一个角，剩下的图形是{}。");
        f.answer = chineseNumber(n + 1) + QStringLiteral("边形");
        f.wrong = {name == QStringLiteral("四边形") ? QStringLiteral("三角形") : chineseNumber(n - 1) + QStringLiteral("边形"), n == 4 ? QStringLiteral("四边形") : name};
        f.hint = QStringLiteral("剪去一个角，原来的1个角变成了2个角。");
        f.level = 3;
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// A first look at the parallelogram: its sides, its angles, and how a frame of sticks gives way.
Fact firstParallelogram(Random &r)
{
    Fact f;
    f.level = 2;
    switch (r.below(5)) {
    case 0:
        f.stem = QStringLiteral("平行四边形有{}条边。");
        f.answer = QStringLiteral("4");
        f.wrong = {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("6")};
        f.hint = QStringLiteral("沿着平行四边形的边数一数。");
        break;
    case 1:
        f.stem = QStringLiteral("平行四边形相对的两条边{}。");
        f.answer = QStringLiteral("一样长");
        f.wrong = {QStringLiteral("不一样长"), QStringLiteral("一条长一条短")};
        f.hint = QStringLiteral("量一量平行四边形相对的两条边。");
        break;
    case 2:
        f.stem = QStringLiteral("把一个用木条钉成的长方形框拉一拉，它变成了一个{}。");
        f.answer = QStringLiteral("平行四边形");
        f.wrong = {QStringLiteral("三角形"), QStringLiteral("正方形"), QStringLiteral("圆")};
        f.forms = FormFill | FormChoice;
        f.hint = QStringLiteral("拉的时候四条边的长短没有变，角变了。");
        break;
    case 3: {
        const int a = r.rnd(3, 10), b = r.rnd(2, a);
        f.stem = QStringLiteral("一个平行四边形相邻的两条边分别长") + num(a) + QStringLiteral("厘米和") + num(b) + QStringLiteral("厘米，它的四条边一共长{}厘米。");
        f.answer = num(2 * (a + b));
        f.wrong = {num(a + b), num(2 * a + b), num(4 * a)};
        f.hint = QStringLiteral("相对的两条边一样长，把四条边的长度加起来。");
        f.level = 3;
        break;
    }
    default:
        f.stem = QStringLiteral("平行四边形{}变形。");
        f.answer = QStringLiteral("容易");
        f.wrong = {QStringLiteral("不容易")};
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("推一推用木条钉成的平行四边形框，看它会不会变。");
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact plane(Random &r, const TopicContext &c)
{
    if (c.volume <= 4 && c.sectionAbout({u"平行四边形"}) && !c.sectionAbout({u"多边形"}) && r.below(4))
        return firstParallelogram(r);
    if (c.volume <= 4 && c.sectionAbout({u"多边形"}) && r.below(3))
        return polygonFacts(r);
    if (c.volume >= 5 && c.volume <= 6 && c.sectionAbout({u"长方形和正方形的认识", u"认识长方形和正方形"}))
        return rectangleFacts(r);
    if (c.volume <= 4 && (c.about({u"动手做", u"拼", u"七巧板", u"有趣的图形"}) || r.below(3) == 0))
        return planeMaking(r, c);
    // Fourth-year sections about lines or quadrilaterals ask about them, not the name of a drawing
    // (a rectangle is a parallelogram there too).
    if (c.volume >= 7 && c.sectionAbout({u"四边形", u"梯形"}))
        return quadFacts(r, c);
    if (c.volume >= 7 && c.sectionAbout({u"平行", u"垂直", u"垂线", u"相交"}))
        return parallelsFacts(r, c);
    // The third year's 四边形: four sides and four angles, and what rectangles and squares have.
    if (c.volume >= 5 && c.volume <= 6 && c.sectionAbout({u"四边形"}) && !c.sectionAbout({u"平行四边形", u"梯形"}))
        return quadrilaterals(r);
    QStringList names{QStringLiteral("三角形"), QStringLiteral("正方形"), QStringLiteral("长方形"), QStringLiteral("圆")};
    if (c.volume >= 3)
        names << QStringLiteral("平行四边形");
    if (c.volume >= 7)
        names << QStringLiteral("梯形");
    const QString name = pickText(r, names);
    Fact f;
    if (r.below(3) == 0 && name != QStringLiteral("圆")) {
        const int sides = name == QStringLiteral("三角形") ? 3 : 4;
        f.stem = name + QStringLiteral("有{}条边。");
        f.answer = num(sides);
        f.wrong = {num(sides == 3 ? 4 : 3), QStringLiteral("5"), QStringLiteral("2")};
        f.hint = QStringLiteral("沿着图形的边一条一条地数。");
        f.level = 2;
        return f;
    }
    f.picture = picture::planeShape(name);
    f.stem = QStringLiteral("图中的平面图形是{}。");
    f.answer = name;
    f.wrong = others(names, name, r, 3);
    f.forms = FormChoice | FormJudge | FormFill;
    f.hint = QStringLiteral("数一数它有几条边，看一看边是不是一样长、角是不是直角。");
    f.level = 1;
    return f;
}

QString angleKind(int d)
{
    if (d < 90)
        return QStringLiteral("锐角");
    if (d == 90)
        return QStringLiteral("直角");
    if (d < 180)
        return QStringLiteral("钝角");
    return d == 180 ? QStringLiteral("平角") : QStringLiteral("周角");
}

// The second year's first look at angles: a vertex and two sides, angles of shapes, counting
// angles, and that an angle's size does not depend on how long its sides are drawn. Right, acute
// and obtuse angles only where the section teaches them.
Fact firstAngles(Random &r, const TopicContext &c)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    const bool kinds = c.sectionAbout({u"直角", u"锐角", u"钝角"});
    Fact f;
    f.level = 2;
    // The right-angle section sorts and finds angles; counting a shape's angles belongs to 认识角.
    int kind = kinds ? 7 + r.below(5) : r.below(7);
    // Cutting a corner off a sheet of paper is a second-year puzzle; the fourth year's rays and
    // angles count angles made of rays instead.
    if (kind == 5 && c.volume >= 7)
        kind = 6;
    switch (kind) {
    case 0: {
        const bool vertex = r.below(2);
        f.stem = vertex ? L(u"一个角有{}个顶点。") : L(u"一个角有{}条边。");
        f.answer = vertex ? L(u"1") : L(u"2");
        f.wrong = vertex ? QStringList{L(u"2"), L(u"3")} : QStringList{L(u"1"), L(u"3"), L(u"4")};
        f.hint = L(u"角由一个顶点和两条直直的边组成。");
        f.level = 1;
        break;
    }
    case 1: {
        struct Shape { const char16_t *name; int corners; };
        static const Shape shapes[] = {{u"三角形", 3}, {u"长方形", 4}, {u"正方形", 4}, {u"平行四边形", 4}, {u"五边形", 5}, {u"六边形", 6}, {u"圆", 0}};
        const Shape &s = shapes[r.below(7)];
        f.picture = picture::planeShape(L(s.name));
        f.stem = L(u"图中的") + L(s.name) + L(u"有{}个角。");
        f.answer = num(s.corners);
        f.wrong = s.corners ? QStringList{num(s.corners + 1), num(s.corners - 1), num(s.corners + 2)} : QStringList{L(u"1"), L(u"2"), L(u"4")};
        f.hint = s.corners ? L(u"沿着图形走一圈，每个尖尖的拐角就是一个角。") : L(u"圆是弯弯的，没有顶点，也就没有角。");
        f.level = 1;
        break;
    }
    case 2: {
        const int rays = r.rnd(2, 5);
        f.picture = picture::angleFan(rays);
        f.stem = L(u"数一数，图中一共有{}个角。");
        f.answer = num(rays * (rays - 1) / 2);
        f.wrong = {num(rays - 1), num(rays), num(rays * (rays - 1) / 2 + 1)};
        f.hint = rays == 2 ? L(u"两条边组成一个角。") : L(u"先数相邻两条边组成的小角，再数两个、三个小角合成的大角。");
        f.level = rays == 2 ? 1 : rays == 3 ? 3 : 4;
        break;
    }
    case 3: {
        // The same angle drawn with longer sides, or seen through a magnifier.
        static const QList<std::pair<QString, QString>> changes{
            {L(u"把一个角的两条边画长一些，这个角的大小{}。"), L(u"不变")},
            {L(u"用放大镜看一个角，看到的角的大小{}。"), L(u"不变")},
            {L(u"把一个角的两条边剪短一些，这个角的大小{}。"), L(u"不变")},
            {L(u"把一个活动角的两条边张开得大一些，这个角就{}。"), L(u"变大")},
            {L(u"把一把打开的剪刀合拢一些，两个刀刃组成的角就{}。"), L(u"变小")}};
        const auto &ch = pick(r, changes);
        f.stem = ch.first;
        f.answer = ch.second;
        f.wrong = others({L(u"不变"), L(u"变大"), L(u"变小")}, f.answer, r, 2);
        f.hint = L(u"角的大小只看两条边张开得多大，和边画得长短没有关系。");
        f.level = 3;
        break;
    }
    case 4: {
        const int small = pick(r, QList<int>{30, 40, 50}), big = small + pick(r, QList<int>{30, 40, 60});
        const bool bigLeft = r.below(2);
        const QString hint = L(u"比角的大小，看两条边张开的大小，不看边的长短。");
        if (r.below(2)) {
            f = relationFact(L(u"角1"), L(u"角2"), bigLeft ? big : small, bigLeft ? small : big, 3, hint);
        } else {
            f.stem = L(u"图中的角1和角2，{}更大。");
            f.answer = bigLeft ? L(u"角1") : L(u"角2");
            f.wrong = {bigLeft ? L(u"角2") : L(u"角1"), L(u"一样大")};
            f.forms = FormChoice;
            f.hint = hint;
            f.level = 3;
        }
        f.picture = picture::twoAngles(bigLeft ? big : small, bigLeft ? small : big, !bigLeft);
        break;
    }
    case 5: {
        // A rectangle of paper with one corner cut off straight.
        const int way = r.below(3);
        const QString how = way == 0 ? L(u"从一个角的顶点剪到对面的顶点") : way == 1 ? L(u"从一个顶点剪到一条边的中间") : L(u"从一条边的中间剪到相邻边的中间");
        f.stem = L(u"一张长方形纸有4个角，") + how + L(u"，剪去一块后，剩下的部分有{}个角。");
        f.answer = num(3 + way);
        f.wrong = others({L(u"3"), L(u"4"), L(u"5"), L(u"6")}, f.answer, r, 3);
        f.hint = L(u"动手剪一剪，再数一数剩下的纸有几个尖尖的角。");
        f.level = 4;
        break;
    }
    case 6: {
        const int sticks = r.rnd(2, 4);
        f.stem = sticks == 2 ? L(u"用2根小棒，让它们的一端连在一起，可以摆出{}个角。")
                             : num(sticks) + L(u"根小棒的一端连在同一点上、依次张开，一共能数出{}个角。");
        f.answer = num(sticks * (sticks - 1) / 2);
        f.wrong = {num(sticks - 1 == sticks * (sticks - 1) / 2 ? sticks : sticks - 1), num(sticks + 1), num(sticks * (sticks - 1) / 2 + 1)};
        f.hint = L(u"每两根小棒就组成一个角，一对一对地数。");
        f.level = sticks == 2 ? 1 : 4;
        break;
    }
    case 7:
    case 8: {
        const int d = pick(r, QList<int>{30, 40, 45, 60, 70, 90, 90, 110, 120, 135, 150});
        f.picture = picture::angle(d);
        f.stem = L(u"图中的角是{}。");
        f.answer = angleKind(d);
        f.wrong = QStringList{L(u"锐角"), L(u"直角"), L(u"钝角")};
        f.wrong.removeAll(f.answer);
        f.forms = FormChoice | FormJudge | FormFill;
        f.hint = L(u"用三角板上的直角比一比：比直角小的是锐角，比直角大的是钝角。");
        f.level = 1;
        break;
    }
    case 9: {
        // Clock hands at whole hours, read as right, acute or obtuse.
        const int h = pick(r, QList<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11});
        const int deg = qMin(h, 12 - h) * 30;
        f.stem = L(u"钟面上") + num(h) + L(u"时整，时针和分针组成的角是{}。");
        f.answer = angleKind(deg);
        f.wrong = others({L(u"锐角"), L(u"直角"), L(u"钝角")}, f.answer, r, 2);
        f.hint = L(u"3时和9时整，两根针组成直角；针张得比3时小是锐角，比3时大是钝角。");
        f.level = 3;
        break;
    }
    case 10: {
        struct Count { const char16_t *stem; int n; };
        static const Count counts[] = {{u"一块三角板上有{}个直角。", 1},       {u"一副三角板上一共有{}个直角。", 2},
                                       {u"一个长方形有{}个直角。", 4},         {u"一块三角板上有{}个锐角。", 2},
                                       {u"一条红领巾（三角形）上有{}个锐角。", 2}, {u"一条红领巾（三角形）上有{}个钝角。", 1}};
        const Count &k = counts[r.below(6)];
        f.stem = L(k.stem);
        f.answer = num(k.n);
        f.wrong = others({L(u"0"), L(u"1"), L(u"2"), L(u"3"), L(u"4")}, f.answer, r, 3);
        f.hint = L(u"拿出实物，用三角板的直角比一比每个角。");
        f.level = 2;
        break;
    }
    default: {
        // The wrong answers are the angles the sentence itself compares: "比直角大的角是直角" or
        // "一个锐角和一个钝角比，直角大" would not be a real mistake.
        static const Known facts[] = {{u"比直角小的角是{}。", u"锐角", u"钝角"},
                                      {u"比直角大的角是{}。", u"钝角", u"锐角"},
                                      {u"所有的直角都{}大。", u"一样", u"不一样"},
                                      {u"把一张圆形纸对折两次，折出的角是{}。", u"直角", u"锐角|钝角"},
                                      {u"一个锐角和一个钝角比，{}大。", u"钝角", u"锐角"},
                                      {u"一个直角和一个锐角比，{}大。", u"直角", u"锐角"}};
        return knownFact(r, facts, int(std::size(facts)), L(u"用三角板上的直角去比：比它小的是锐角，比它大的是钝角。"), 2);
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// The third year's 四边形: a drawing that is or is not one, and what rectangles and squares have.
Fact quadrilaterals(Random &r)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    Fact f;
    f.level = 2;
    if (r.below(3) == 0) {
        const QString name = pickText(r, {L(u"三角形"), L(u"正方形"), L(u"长方形"), L(u"圆"), L(u"平行四边形")});
        const bool four = name != L(u"三角形") && name != L(u"圆");
        f.picture = picture::planeShape(name);
        f.stem = L(u"图中的图形{}四边形。");
        f.answer = four ? L(u"是") : L(u"不是");
        f.wrong = {four ? L(u"不是") : L(u"是")};
        f.forms = FormChoice | FormFill;
        f.hint = L(u"由4条线段围成的图形是四边形。");
        f.level = 1;
        return f;
    }
    if (r.below(2)) {
        // The sides of a rectangle or a square with their own lengths.
        const int a = r.rnd(4, 13), b = r.rnd(2, a);
        if (r.below(2)) {
            f.stem = L(u"一个长方形长") + num(a) + L(u"厘米，宽") + num(b) + L(u"厘米，和长相对的边长{}厘米。");
            f.answer = num(a);
            f.wrong = {num(b), num(a + b), num(2 * a)};
        } else {
            f.stem = L(u"一个正方形的一条边长") + num(b) + L(u"厘米，和它相邻的边长{}厘米。");
            f.answer = num(b);
            f.wrong = {num(2 * b), num(4 * b), num(b + 1)};
        }
        f.hint = L(u"长方形对边相等，正方形4条边都相等。");
        return f;
    }
    static const Known known[] = {{u"四边形有{}条边、4个角。", u"4", u"3|5"},
                                  {u"长方形的对边{}。", u"相等", u"不相等"},
                                  {u"正方形的4条边都{}。", u"相等", u"不相等"},
                                  {u"长方形和正方形的4个角都是{}。", u"直角", u"锐角|钝角"},
                                  {u"正方形是特殊的{}。", u"长方形", u"三角形|圆"},
                                  {u"长方形长的一组对边叫做长，短的一组对边叫做{}。", u"宽", u"高|边长"},
                                  {u"正方形每条边的长度叫做它的{}。", u"边长", u"长|宽"},
                                  {u"用4根同样长的小棒首尾相连，可以围成一个{}。", u"正方形", u"三角形|圆"}};
    return knownFact(r, known, int(std::size(known)), L(u"长方形对边相等，正方形4条边都相等，它们的4个角都是直角。"), 2);
}

// Segments, rays and lines: their ends, whether they can be measured, lines through points.
Fact linesFacts(Random &r)
{
    static const Known known[] = {{u"线段有{}个端点。", u"2", u"0|1|无数"},
                                  {u"射线有{}个端点。", u"1", u"0|2|无数"},
                                  {u"直线有{}个端点。", u"0", u"1|2|无数"},
                                  {u"经过两点可以画{}条直线。", u"1", u"2|无数|0"},
                                  {u"经过一点可以画{}条直线。", u"无数", u"1|2|3"},
                                  {u"从一点出发可以画{}条射线。", u"无数", u"1|2|3"},
                                  {u"线段、射线和直线中，能量出长度的是{}。", u"线段", u"射线|直线"},
                                  {u"把线段的一端无限延长，就得到一条{}。", u"射线", u"直线|线段"},
                                  {u"把线段的两端无限延长，就得到一条{}。", u"直线", u"射线|线段"},
                                  {u"手电筒射出的光线可以近似地看成{}。", u"射线", u"直线|线段"},
                                  {u"一条直线上有3个点，这条直线上一共有{}条线段。", u"3", u"2|4|6"},
                                  {u"一条直线上有4个点，这条直线上一共有{}条线段。", u"6", u"3|4|8"}};
    Fact f = knownFact(r, known, int(std::size(known)), QStringLiteral("线段有两个端点，可以量长度；射线有一个端点，直线没有端点，它们都无限长。"), 2);
    if (f.stem.contains(QStringLiteral("个点，")))
        f.level = 4;
    return f;
}

// Perpendicular and parallel lines in one plane.
Fact parallelsFacts(Random &r, const TopicContext &c)
{
    // 相交与垂直 comes before parallel lines: its facts and its wrong answers leave them out.
    if (c.sectionAbout({u"垂直"}) && !c.sectionAbout({u"平行"})) {
        static const Known perpendicular[] = {{u"两条直线相交成直角时，就说这两条直线互相{}。", u"垂直", u"重合|不相交"},
                                              {u"两条直线互相垂直，其中一条直线叫做另一条直线的{}。", u"垂线", u"射线|线段"},
                                              {u"两条直线互相垂直，它们的交点叫做{}。", u"垂足", u"端点|顶点"},
                                              {u"从直线外一点到这条直线所画的线段中，{}最短。", u"垂线段", u"斜着画的线段|最长的线段"},
                                              {u"从直线外一点到这条直线的垂线段的长度，叫做这点到直线的{}。", u"距离", u"高度|周长"},
                                              {u"互相垂直的两条直线相交成的角是{}。", u"直角", u"锐角|钝角"},
                                              {u"经过直线上一点，可以画{}条已知直线的垂线。", u"1", u"2|无数|0"},
                                              {u"经过直线外一点，可以画{}条已知直线的垂线。", u"1", u"2|无数|0"},
                                              {u"长方形相邻的两条边互相{}。", u"垂直", u"重合|不相交"},
                                              {u"黑板的上边和左边互相{}。", u"垂直", u"重合|不相交"},
                                              {u"教室门框的竖边和地面互相{}。", u"垂直", u"重合|不相交"}};
        return knownFact(r, perpendicular, int(std::size(perpendicular)), QStringLiteral("两条直线相交成直角，就说这两条直线互相垂直，其中一条是另一条的垂线。"), 2);
    }
    static const Known known[] = {{u"在同一平面内，两条直线的位置关系有相交和{}两种。", u"平行", u"垂直|重合"},
                                  {u"两条直线互相垂直，其中一条直线叫做另一条直线的{}。", u"垂线", u"平行线|射线"},
                                  {u"两条直线互相垂直，它们的交点叫做{}。", u"垂足", u"端点|顶点"},
                                  {u"从直线外一点到这条直线的垂线段的长度，叫做这点到直线的{}。", u"距离", u"高度|长度单位"},
                                  {u"火车的两条钢轨互相{}。", u"平行", u"垂直|相交"},
                                  {u"互相垂直的两条直线相交成的角是{}。", u"直角", u"锐角|钝角"},
                                  {u"经过直线外一点，可以画{}条已知直线的平行线。", u"1", u"2|无数|0"},
                                  {u"经过直线上一点，可以画{}条已知直线的垂线。", u"1", u"2|无数|0"},
                                  {u"两条平行线之间的垂线段处处{}。", u"相等", u"不相等|越来越长"},
                                  {u"长方形相邻的两条边互相{}。", u"垂直", u"平行|相等"},
                                  {u"长方形相对的两条边互相{}。", u"平行", u"垂直|相交"},
                                  {u"正方形有{}组平行线。", u"2", u"1|4|0"},
                                  {u"在同一平面内，a和b都与直线c垂直，a和b互相{}。", u"平行", u"垂直|相交"},
                                  {u"黑板的上边和下边互相{}。", u"平行", u"垂直|相交"},
                                  {u"黑板的上边和左边互相{}。", u"垂直", u"平行|重合"}};
    Fact f = knownFact(r, known, int(std::size(known)), QStringLiteral("相交成直角的两条直线互相垂直；同一平面内不相交的两条直线互相平行。"), 2);
    if (f.stem.contains(QStringLiteral("直线c")))
        f.level = 4;
    (void)c;
    return f;
}

// Turning or flipping a shape round a point on a plane so copies cover it with no gap.
Fact tilingFacts(Random &r)
{
    static const Known known[] = {{u"用同样大小的正三角形{}密铺。", u"能", u"不能"},
                                  {u"用同样大小的正方形{}密铺。", u"能", u"不能"},
                                  {u"用同样大小的正六边形{}密铺。", u"能", u"不能"},
                                  {u"用同样大小的正五边形{}密铺。", u"不能", u"能"},
                                  {u"用同样大小的圆{}密铺。", u"不能", u"能"},
                                  {u"用同样的任意三角形{}密铺。", u"能", u"不能"},
                                  {u"用同样的任意四边形{}密铺。", u"能", u"不能"},
                                  {u"密铺时，拼在一个点周围的几个角合起来正好是{}°。", u"360", u"180|90|270"},
                                  {u"用正六边形密铺，一个点周围拼了{}个正六边形。", u"3", u"4|6|2"},
                                  {u"用正方形密铺，一个点周围拼了{}个正方形。", u"4", u"3|6|8"},
                                  {u"用正三角形密铺，一个点周围拼了{}个正三角形。", u"6", u"3|4|8"},
                                  {u"用同样大小的长方形{}密铺。", u"能", u"不能"},
                                  {u"用同样的平行四边形{}密铺。", u"能", u"不能"},
                                  {u"用同样大小的正八边形{}密铺。", u"不能", u"能"},
                                  {u"密铺时，图形之间{}空隙。", u"没有", u"可以有|一定有"},
                                  {u"正六边形的每个角都是{}°，所以3个正六边形能拼满一个点的周围。", u"120", u"90|60|150"}};
    Fact f = knownFact(r, known, int(std::size(known)), QStringLiteral("密铺时一个点周围的角正好拼成360°：拼得满就能密铺，有空隙或重叠就不能。"), 3);
    if (f.answer == QStringLiteral("能") || f.answer == QStringLiteral("不能") || f.answer == QStringLiteral("没有"))
        f.forms = FormChoice | FormFill;
    return f;
}

Fact angles(Random &r, const TopicContext &c)
{
    if (c.volume >= 7 && c.sectionAbout({u"四边形", u"梯形"}))
        return quadFacts(r, c);
    // Lines and perpendiculars have sections of their own before degrees are taught.
    if (c.sectionAbout({u"平行", u"垂直", u"垂线", u"相交"}) && !c.sectionAbout({u"角"}))
        return parallelsFacts(r, c);
    if (c.sectionAbout({u"线段", u"直线", u"射线", u"线的认识"}) && !c.sectionAbout({u"角"}))
        return linesFacts(r);
    const bool degrees = c.sectionAbout({u"度量", u"量角", u"角的分类", u"画角", u"旋转与角", u"三角形", u"钟"});
    const bool measure = degrees || (c.volume >= 7 && !c.sectionAbout({u"线", u"角"})) || c.volume >= 9;
    if (c.sectionAbout({u"射线、直线和角"}))
        return r.below(2) ? linesFacts(r) : firstAngles(r, c);
    if (!measure)
        return firstAngles(r, c);
    Fact f;
    const int kind = r.below(measure ? 5 : 3);
    if (kind <= 1) {
        const int d = pick(r, QList<int>{30, 40, 45, 60, 70, 90, 90, 110, 120, 135, 150});
        f.picture = picture::angle(d);
        f.stem = QStringLiteral("图中的角是{}。");
        f.answer = angleKind(d);
        f.wrong = QStringList{QStringLiteral("锐角"), QStringLiteral("直角"), QStringLiteral("钝角")};
        f.wrong.removeAll(f.answer);
        f.forms = FormChoice | FormJudge | FormFill;
        f.hint = QStringLiteral("用三角板上的直角比一比：比直角小的是锐角，比直角大的是钝角。");
        f.level = 1;
        return f;
    }
    if (kind == 2) {
        if (measure) {
            const int d = r.rnd(1, 36) * 5;
            f.stem = num(d) + QStringLiteral("°的角是{}。");
            f.answer = angleKind(d);
            f.wrong = QStringList{QStringLiteral("锐角"), QStringLiteral("直角"), QStringLiteral("钝角"), QStringLiteral("平角")};
            f.wrong.removeAll(f.answer);
            f.forms = FormChoice | FormJudge | FormFill;
            f.hint = QStringLiteral("小于90°的是锐角，等于90°的是直角，大于90°小于180°的是钝角，等于180°的是平角。");
            f.level = 2;
        } else {
            const int n = pick(r, QList<int>{3, 4, 5, 6});
            f.stem = QStringLiteral("一个长方形有{}个直角。");
            f.answer = QStringLiteral("4");
            f.wrong = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")};
            if (n == 3) {
                f.stem = QStringLiteral("一副三角板中一共有{}个直角。");
                f.answer = QStringLiteral("2");
                f.wrong = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")};
            } else if (n == 5) {
                f.stem = QStringLiteral("一个角有{}个顶点。");
                f.answer = QStringLiteral("1");
                f.wrong = {QStringLiteral("2"), QStringLiteral("3")};
            } else if (n == 6) {
                f.stem = QStringLiteral("一个角有{}条边。");
                f.answer = QStringLiteral("2");
                f.wrong = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")};
            }
            f.hint = QStringLiteral("角由一个顶点和两条边组成。");
            f.level = 2;
        }
        return f;
    }
    if (kind == 3) {
        const int a = r.rnd(2, 17) * 10 + (r.below(2) ? 5 : 0);
        if (a >= 180)
            return angles(r, c);
        const bool straight = a > 90 || r.below(2);
        f.stem = QStringLiteral("∠1和∠2合起来是一个") + (straight ? QStringLiteral("平角") : QStringLiteral("直角")) + QStringLiteral("，∠1＝")
                 + num(a) + QStringLiteral("°，∠2＝{}°。");
        f.answer = num((straight ? 180 : 90) - a);
        f.wrong = {num((straight ? 90 : 180) - a > 0 ? (straight ? 90 : 180) - a : a + 90), num(a), num(360 - a)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("平角是180°，直角是90°。");
        f.level = 4;
        return f;
    }
    const int h = r.rnd(1, 13);
    const int deg = (h % 12) * 30;
    const int smaller = deg > 180 ? 360 - deg : deg;
    if (smaller == 0)
        return angles(r, c);
    f.stem = QStringLiteral("钟面上") + num(h) + QStringLiteral("时整，时针和分针所成的较小的角是{}°。");
    f.answer = num(smaller);
    f.wrong = {num(smaller + 30), num(smaller > 30 ? smaller - 30 : smaller + 60), num(h * 5)};
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    f.hint = QStringLiteral("钟面上相邻两个数之间的夹角是30°。");
    f.level = 5;
    return f;
}

// Sorting triangles by their angles and their sides, without the angle sum or the rule of the
// sides (those have sections of their own).
Fact triangleKinds(Random &r)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    Fact f;
    switch (r.below(4)) {
    case 0: {
        // Three angles that make a triangle, the largest deciding its kind.
        const int big = pick(r, QList<int>{50, 60, 70, 80, 90, 90, 100, 110, 120, 130});
        const int a = r.rnd(10, (180 - big) / 2 + 1) , b = 180 - big - a;
        if (b <= 0 || a > big || b > big)
            return triangleKinds(r);
        f.stem = L(u"一个三角形的三个角分别是") + num(a) + L(u"°、") + num(b) + L(u"°和") + num(big) + L(u"°，按角分它是{}三角形。");
        f.answer = big < 90 ? L(u"锐角") : big == 90 ? L(u"直角") : L(u"钝角");
        f.wrong = others({L(u"锐角"), L(u"直角"), L(u"钝角")}, f.answer, r, 2);
        f.forms = FormChoice | FormJudge | FormFill;
        f.hint = L(u"看最大的角：是直角就是直角三角形，是钝角就是钝角三角形，三个角都是锐角就是锐角三角形。");
        f.level = 2;
        break;
    }
    case 1: {
        static const Known known[] = {{u"有一个角是直角的三角形叫做{}三角形。", u"直角", u"锐角|钝角"},
                                      {u"三个角都是锐角的三角形叫做{}三角形。", u"锐角", u"直角|钝角"},
                                      {u"有一个角是钝角的三角形叫做{}三角形。", u"钝角", u"锐角|直角"},
                                      {u"一个三角形中最多有{}个直角。", u"1", u"2|3|0"},
                                      {u"一个三角形中最多有{}个钝角。", u"1", u"2|3|0"},
                                      {u"一个三角形中至少有{}个锐角。", u"2", u"1|3|0"},
                                      {u"两条边相等的三角形叫做{}三角形。", u"等腰", u"等边|直角"},
                                      {u"三条边都相等的三角形叫做{}三角形。", u"等边", u"等腰|锐角"},
                                      {u"等腰三角形中相等的两条边叫做{}。", u"腰", u"底|高"},
                                      {u"等边三角形是特殊的{}三角形。", u"等腰", u"直角|钝角"}};
        return knownFact(r, known, int(std::size(known)), L(u"按角分：锐角、直角、钝角三角形；按边分：等腰三角形（等边三角形是特殊的等腰三角形）。"), 2);
    }
    case 2: {
        const int leg = r.rnd(4, 15), base = r.rnd(2, 2 * leg);
        if (base == leg)
            return triangleKinds(r);
        f.stem = L(u"一个等腰三角形的腰长") + num(leg) + L(u"厘米，底长") + num(base) + L(u"厘米，它的周长是{}厘米。");
        f.answer = num(2 * leg + base);
        f.wrong = {num(leg + base), num(2 * base + leg), num(2 * leg + base + 1)};
        f.hint = L(u"等腰三角形的两条腰一样长：周长＝腰×2＋底。");
        f.level = 3;
        break;
    }
    default: {
        const int side = r.rnd(3, 20);
        f.stem = L(u"一个等边三角形的边长是") + num(side) + L(u"厘米，它的周长是{}厘米。");
        f.answer = num(3 * side);
        f.wrong = {num(2 * side), num(4 * side), num(3 * side + 3)};
        f.hint = L(u"等边三角形的三条边都相等。");
        f.level = 2;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// The first look at triangles: three sides, stable, heights, a figure of three segments.
Fact triangleFeatures(Random &r)
{
    static const Known known[] = {{u"由三条线段围成的图形叫做{}。", u"三角形", u"四边形|角", u"数一数围成它的线段有几条，再想一想这种图形的名字。"},
                                  {u"三角形有{}条边。", u"3", u"2|4|6"},
                                  {u"三角形有{}个顶点。", u"3", u"2|4|6"},
                                  {u"三角形具有{}性，所以自行车的车架做成三角形。", u"稳定", u"易变形|对称"},
                                  {u"一个三角形可以画出{}条高。", u"3", u"1|2|无数", u"高是从一个顶点向它的对边画的垂线。想一想：三角形的每个顶点都能画吗？"},
                                  {u"从三角形的一个顶点到它的对边作一条垂线，顶点和垂足之间的线段叫做三角形的{}。", u"高", u"底|边",
                                   u"这条垂直线段和它所垂直的“底”是一对，它的名字只有一个字。"},
                                  {u"直角三角形中，一条直角边就是另一条直角边上的{}。", u"高", u"底|对边",
                                   u"三角形的底和它上面的高互相垂直。直角三角形的两条直角边是什么关系？"}};
    return knownFact(r, known, int(std::size(known)), QStringLiteral("三角形由三条线段围成，有三条边、三个角、三个顶点，不容易变形。"), 2);
}

// Two sides of a triangle bound the third: it is longer than their difference and shorter than
// their sum.
Fact triangleSides(Random &r)
{
    Fact f;
    f.level = 4;
    int a = r.rnd(2, 12), b = r.rnd(2, 12);
    if (a == b)
        ++b;
    if (a < b)
        std::swap(a, b);
    switch (r.below(4)) {
    case 0:
        f.stem = QStringLiteral("一个三角形的两条边分别长") + num(a) + QStringLiteral("厘米和") + num(b)
                 + QStringLiteral("厘米，第三条边的长是整厘米数，最长是{}厘米。");
        f.answer = num(a + b - 1);
        f.wrong = {num(a + b), num(a - b + 1), num(a + b + 1)};
        f.hint = QStringLiteral("第三条边要比另外两条边的和短。");
        break;
    case 1:
        f.stem = QStringLiteral("一个三角形的两条边分别长") + num(a) + QStringLiteral("厘米和") + num(b)
                 + QStringLiteral("厘米，第三条边的长是整厘米数，最短是{}厘米。");
        f.answer = num(a - b + 1);
        f.wrong = {num(a - b), num(a + b - 1), num(b)};
        f.hint = QStringLiteral("第三条边要比另外两条边的差长。");
        break;
    case 2: {
        // Which of four lengths can be the third side: only one lies strictly between.
        const int right = r.rnd(a - b + 1, a + b);
        f.stem = QStringLiteral("一个三角形的两条边分别长") + num(a) + QStringLiteral("厘米和") + num(b) + QStringLiteral("厘米，第三条边可能长{}厘米。");
        f.answer = num(right);
        f.wrong = {num(a + b), num(a - b), num(a + b + r.rnd(1, 5))};
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("三角形任意两边之和大于第三边，任意两边之差小于第三边。");
        break;
    }
    default: {
        // An isosceles triangle with sides 4 and 9: the legs must be 9, since 4＋4 is not more than 9.
        const int small = r.rnd(2, 7), big = r.rnd(small * 2 + 1, small * 2 + 8);
        f.stem = QStringLiteral("一个等腰三角形的两条边分别长") + num(small) + QStringLiteral("厘米和") + num(big) + QStringLiteral("厘米，它的周长是{}厘米。");
        f.answer = num(big * 2 + small);
        f.wrong = {num(small * 2 + big), num(small + big), num(big * 3)};
        f.hint = QStringLiteral("先想哪条边是腰：") + num(small) + QStringLiteral("＋") + num(small) + QStringLiteral("不大于") + num(big)
                 + QStringLiteral("，所以腰不能是") + num(small) + QStringLiteral("厘米。");
        f.level = 5;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact triangles(Random &r, const TopicContext &c)
{
    if (c.sectionAbout({u"分类", u"图形分类"}))
        return r.below(4) ? triangleKinds(r) : triangleFeatures(r);
    const bool first = c.sectionAbout({u"特性", u"认识三角形"}) || (c.sectionAbout({u"三角形"}) && c.sectionAbout({u"认识"}));
    if (first && r.below(3))
        return triangleFeatures(r);
    if (c.sectionAbout({u"三边关系", u"边的关系"}) && r.below(3))
        return triangleSides(r);
    Fact f;
    int kind = r.below(4);
    if (first || c.sectionAbout({u"三边关系", u"边的关系"}))
        kind = 2;
    else if (c.sectionAbout({u"内角和"}))
        kind = pick(r, QList<int>{0, 1, 3});
    switch (kind) {
    case 0: {
        const int a = r.rnd(3, 10) * 5, b = r.rnd(3, 14) * 5;
        if (a + b >= 170)
            return triangles(r, c);
        f.picture = picture::triangleAngles(a, b);
        f.stem = QStringLiteral("图中三角形的两个角分别是") + num(a) + QStringLiteral("°和") + num(b) + QStringLiteral("°，问号处的角是{}°。");
        f.answer = num(180 - a - b);
        f.wrong = {num(360 - a - b), num(a + b), num(180 - a - b + 10)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("三角形的内角和是180°。");
        f.level = 3;
        break;
    }
    case 1: {
        const int a = r.rnd(20, 80), b = r.rnd(20, 100);
        const int third = 180 - a - b;
        if (third <= 0)
            return triangles(r, c);
        const int biggest = qMax(a, qMax(b, third));
        f.stem = QStringLiteral("一个三角形的两个内角分别是") + num(a) + QStringLiteral("°和") + num(b) + QStringLiteral("°，按角分它是{}三角形。");
        f.answer = biggest < 90 ? QStringLiteral("锐角") : (biggest == 90 ? QStringLiteral("直角") : QStringLiteral("钝角"));
        f.wrong = QStringList{QStringLiteral("锐角"), QStringLiteral("直角"), QStringLiteral("钝角")};
        f.wrong.removeAll(f.answer);
        f.forms = FormChoice | FormJudge | FormFill;
        f.hint = QStringLiteral("先求第三个角：180°－") + num(a) + QStringLiteral("°－") + num(b) + QStringLiteral("°，再看最大的角。");
        f.level = 4;
        break;
    }
    case 2: {
        const int a = r.rnd(2, 12), b = r.rnd(2, 12), c = r.rnd(2, 25);
        const bool can = a + b > c && a + c > b && b + c > a;
        f.stem = QStringLiteral("用长") + num(a) + QStringLiteral("厘米、") + num(b) + QStringLiteral("厘米和") + num(c) + QStringLiteral("厘米的三根小棒{}围成一个三角形。");
        f.answer = can ? QStringLiteral("能") : QStringLiteral("不能");
        f.wrong = {can ? QStringLiteral("不能") : QStringLiteral("能")};
        f.forms = FormChoice | FormFill;
        f.hint = QStringLiteral("三角形任意两边之和大于第三边：看较短的两根小棒加起来是否比最长的一根长。");
        f.level = 4;
        break;
    }
    default: {
        const int base = r.rnd(2, 9) * 10;
        f.stem = QStringLiteral("一个等腰三角形的顶角是") + num(base) + QStringLiteral("°，它的一个底角是{}°。");
        f.answer = num((180 - base) / 2);
        f.wrong = {num(180 - base), num(base / 2), num((180 - base) / 2 + 10)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("等腰三角形的两个底角相等，它们的和是180°－顶角。");
        f.level = 5;
    }
    }
    return f;
}

Fact perimeter(Random &r, const TopicContext &c)
{
    Fact f;
    // The first look at perimeter adds up the sides; the formulas and working back come later.
    if (c.sectionAbout({u"周长的认识", u"认识周长", u"什么是周长"}) || c.named(QStringLiteral("周长"))) {
        const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
        if (r.below(3) == 0) {
            static const Known known[] = {{u"封闭图形一周的长度，就是它的{}。", u"周长", u"面积|边长", u"用手指沿着图形的边线走一圈：这一圈的长度叫什么？"},
                                          {u"用线绕树叶的边缘一周，线的长度就是树叶的{}。", u"周长", u"面积|宽"},
                                          {u"圆{}周长。", u"有", u"没有"}};
            return knownFact(r, known, int(std::size(known)), L(u"周长是沿着图形的边线走一圈的长度。"), 1);
        }
        const int sides = r.rnd(3, 6);
        QList<int> lens;
        int sum = 0;
        for (int i = 0; i < sides; ++i) {
            lens << r.rnd(2, 13);
            sum += lens.last();
        }
        if (sides == 3 && (lens[0] + lens[1] <= lens[2] || lens[0] + lens[2] <= lens[1] || lens[1] + lens[2] <= lens[0]))
            return perimeter(r, c);
        QStringList parts;
        for (int v : lens)
            parts << num(v);
        f.stem = L(u"一个") + (sides == 3 ? L(u"三角形") : sides == 4 ? L(u"四边形") : L(u"五边形")) + L(u"的各边分别长") + parts.join(L(u"厘米、"))
                 + L(u"厘米，它的周长是{}厘米。");
        f.answer = num(sum);
        f.wrong = {num(sum + lens.first()), num(sum - lens.last()), num(sum + 1)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = L(u"把每条边的长度加起来。");
        f.level = 2;
        return f;
    }
    const bool square = r.below(3) == 0;
    const int w = r.rnd(3, c.volume >= 5 ? 30 : 12), h = square ? w : r.rnd(2, w);
    if (!square && h == w)
        return perimeter(r, c);
    const QString unit = pickText(r, {QStringLiteral("厘米"), QStringLiteral("米"), QStringLiteral("分米")});
    switch (r.below(3)) {
    case 0:
    case 1:
        f.picture = picture::rectangle(num(w) + unit, square ? QString() : num(h) + unit, square);
        f.stem = (square ? QStringLiteral("图中正方形的周长是{}") : QStringLiteral("图中长方形的周长是{}")) + unit + QStringLiteral("。");
        f.answer = num(square ? 4 * w : 2 * (w + h));
        f.wrong = {num(square ? w * w : w * h), num(square ? 2 * w : w + h), num(square ? 4 * w + 4 : 2 * (w + h) + 2)};
        f.hint = square ? QStringLiteral("正方形的周长＝边长×4。") : QStringLiteral("长方形的周长＝（长＋宽）×2。");
        f.level = 2;
        break;
    default: {
        const int p = 2 * (w + h);
        if (square) {
            // A wire bent into a square: its side, not a "rectangle" whose 宽 equals its 长.
            f.stem = QStringLiteral("用一根长") + num(p) + unit + QStringLiteral("的铁丝围成一个正方形，边长是{}") + unit + QStringLiteral("。");
            f.answer = num(w);
            f.wrong = {num(p / 2), num(p - 4), num(w + 1)};
            f.hint = QStringLiteral("正方形的边长＝周长÷4。");
            f.level = 3;
            break;
        }
        f.stem = QStringLiteral("用一根长") + num(p) + unit + QStringLiteral("的铁丝围成一个长方形，长是") + num(w) + unit + QStringLiteral("，宽是{}") + unit + QStringLiteral("。");
        f.answer = num(h);
        f.wrong = {num(p - w), num(p / 2), num(h + 1)};
        f.hint = QStringLiteral("长＋宽＝周长÷2，宽＝周长÷2－长。");
        f.level = 4;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact rectArea(Random &r, const TopicContext &c)
{
    // Sections about the units themselves (and the rates between them) come before the formula.
    if (c.sectionAbout({u"面积单位", u"进率", u"面积和面积单位"}) && !c.sectionAbout({u"长方形"}))
        return topicGenerator(QStringLiteral("areaunits"))(r, c);
    Fact f;
    const bool square = r.below(3) == 0;
    int w = r.rnd(2, c.volume >= 7 ? 40 : 15), h = square ? w : r.rnd(2, 15);
    if (!square && h == w)
        return rectArea(r, c);
    // A rectangle's 长 is its longer side.
    if (h > w)
        std::swap(w, h);
    const QString unit = pickText(r, {QStringLiteral("厘米"), QStringLiteral("米"), QStringLiteral("分米")});
    switch (r.below(4)) {
    case 0:
    case 1:
        f.picture = picture::rectangle(num(w) + unit, square ? QString() : num(h) + unit, square);
        f.stem = (square ? QStringLiteral("图中正方形的面积是{}平方") : QStringLiteral("图中长方形的面积是{}平方")) + unit + QStringLiteral("。");
        f.answer = num(w * h);
        f.wrong = {num(2 * (w + h)), num(w * h + w), num(w + h)};
        f.hint = square ? QStringLiteral("正方形的面积＝边长×边长。") : QStringLiteral("长方形的面积＝长×宽。");
        f.level = 2;
        break;
    case 2:
        // Before division by two-digit numbers, the given side stays a one-digit number.
        if (c.volume <= 6 && w > 9)
            return rectArea(r, c);
        f.stem = QStringLiteral("一个长方形的面积是") + num(w * h) + QStringLiteral("平方") + unit + QStringLiteral("，长是") + num(w) + unit
                 + QStringLiteral("，宽是{}") + unit + QStringLiteral("。");
        f.answer = num(h);
        f.wrong = {num(w * h - w), num(w * h / 2), num(h + 1)};
        f.hint = QStringLiteral("宽＝面积÷长。");
        f.level = 4;
        break;
    default: {
        const int tile = pick(r, QList<int>{2, 3, 4, 5});
        int a = tile * r.rnd(2, 8), b = tile * r.rnd(2, 8);
        if (a < b)
            std::swap(a, b);
        if (a == b)
            a += tile;
        f.stem = QStringLiteral("一块长") + num(a) + QStringLiteral("分米、宽") + num(b) + QStringLiteral("分米的长方形墙面，用边长") + num(tile)
                 + QStringLiteral("分米的正方形瓷砖铺满，需要{}块。");
        f.answer = num((a / tile) * (b / tile));
        f.wrong = {num(a * b), num(a * b / tile), num((a + b) / tile)};
        f.hint = QStringLiteral("用墙面的面积除以每块瓷砖的面积。");
        f.level = 5;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// Before the area formulas: counting squares and half squares, and what bases and heights are.
Fact areaBeforeFormulas(Random &r, const TopicContext &c)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    if (c.sectionAbout({u"底和高"})) {
        static const Known known[] = {{u"平行四边形的底和对应的高互相{}。", u"垂直", u"平行|相等"},
                                      {u"一个平行四边形可以画{}条高。", u"无数", u"1|2|4"},
                                      {u"一个三角形可以画{}条高。", u"3", u"1|2|无数"},
                                      {u"一个梯形可以画{}条高。", u"无数", u"1|2|4"},
                                      {u"画平行四边形的高时，要从一条边上的一点向它的{}画垂线。", u"对边", u"邻边|顶点"},
                                      {u"等底等高的两个平行四边形，面积{}。", u"相等", u"不相等|不一定相等"},
                                      {u"三角形的高是从一个顶点到它{}的垂直线段。", u"对边", u"邻边|中点"},
                                      {u"直角三角形的两条直角边互相{}，所以一条直角边就是另一条直角边上的高。", u"垂直", u"平行|相等"},
                                      {u"梯形上底和下底之间的距离就是梯形的{}。", u"高", u"腰|底"},
                                      {u"两条平行线之间的距离处处{}。", u"相等", u"不相等|越来越大"}};
        if (r.below(3) == 0) {
            // Figures drawn between the same two parallel lines share their height.
            const int h = r.rnd(2, 13);
            const QString shape = pickText(r, {L(u"平行四边形"), L(u"梯形"), L(u"三角形")});
            Fact f;
            f.stem = L(u"两条平行线之间的距离是") + num(h) + L(u"厘米，在它们之间画一个") + shape + L(u"（底在一条线上，另一条线上有它的顶点），它的高是{}厘米。");
            f.answer = num(h);
            f.wrong = {num(2 * h), num(h + 1), num(h > 2 ? h / 2 : h + 2)};
            f.wrong.removeDuplicates();
            f.wrong.removeAll(f.answer);
            f.hint = L(u"从顶点向对边画垂线段，比一比它和两条平行线之间的垂线段。");
            f.level = 3;
            return f;
        }
        return knownFact(r, known, int(std::size(known)), L(u"从一条边上的一点向对边画垂线，这点和垂足之间的线段是高，这条边是底。"), 2);
    }
    Fact f;
    if (r.below(3) == 0 && !c.sectionAbout({u"脚印"})) {
        static const Known known[] = {{u"周长相等的两个图形，面积{}相等。", u"不一定", u"一定|一定不"},
                                      {u"面积相等的两个图形，形状{}相同。", u"不一定", u"一定|一定不"},
                                      {u"把一个图形剪开后重新拼成另一个图形，面积{}。", u"不变", u"变大|变小"}};
        return knownFact(r, known, int(std::size(known)), L(u"剪一剪、拼一拼，图形的形状变了，面积不变。"), 3);
    }
    const int whole = r.rnd(4, 20), halves = r.rnd(1, 5) * 2;
    // Footprints and leaves are measured the same way: whole squares, and the part squares taken
    // as halves.
    const int way = c.sectionAbout({u"脚印"}) ? r.below(5) : 0;
    if (way == 3) {
        static const Known known[] = {{u"用数方格的方法估计不规则图形的面积，不满一格的都按{}格计算。", u"半", u"一|零"},
                                      {u"估计脚印的面积，可以把它描在{}纸上数一数。", u"方格", u"白|彩色"},
                                      {u"数方格估计面积时，方格越小，估计的结果越{}。", u"准确", u"不准确|大"}};
        return knownFact(r, known, int(std::size(known)), L(u"数方格：满格算一格，不满一格的按半格算。"), 2);
    }
    if (way == 4) {
        const int one = r.rnd(12, 25) * 10;
        f.stem = L(u"小明一只脚的脚印面积大约是") + num(one) + L(u"平方厘米，他双脚站立时，脚和地面接触的面积大约是{}平方厘米。");
        f.answer = num(2 * one);
        f.wrong = {num(one), num(one + 2), num(4 * one)};
        f.hint = L(u"双脚站立时，有两只脚印那么大。");
        f.level = 2;
        return f;
    }
    f.stem = way == 1 ? L(u"小明把脚印描在每格是1平方厘米的方格纸上，数出满格") + num(whole) + L(u"个、不满格") + num(halves)
                             + L(u"个（不满格按半格算），这个脚印的面积大约是{}平方厘米。")
             : way == 2 ? L(u"用数方格的方法估计一片树叶的面积：满格") + num(whole) + L(u"个，不满格") + num(halves)
                              + L(u"个（不满格按半格算），每格1平方厘米，树叶的面积大约是{}平方厘米。")
                        : L(u"在每格是1平方厘米的方格纸上，一个图形占了") + num(whole) + L(u"个整格和") + num(halves) + L(u"个半格，它的面积是{}平方厘米。");
    f.answer = num(whole + halves / 2);
    f.wrong = {num(whole + halves), num(whole), num(whole + halves / 2 + 1)};
    f.hint = L(u"两个半格合成一个整格：整格数＋半格数÷2。");
    f.level = 3;
    return f;
}

Fact polygonArea(Random &r, const TopicContext &c)
{
    if (c.sectionAbout({u"比较图形的面积", u"底和高", u"成长的脚印"}))
        return areaBeforeFormulas(r, c);
    Fact f;
    const QString unit = pickText(r, {QStringLiteral("厘米"), QStringLiteral("米"), QStringLiteral("分米")});
    const int b = r.rnd(3, 20), h = r.rnd(2, 15);
    int kind = r.below(5);
    // A section about one figure keeps to it (and to the figure it is compared with); the
    // triangle beside a parallelogram of the same base and height waits for 三角形的面积.
    if (c.sectionAbout({u"平行四边形的面积"}))
        kind = pick(r, QList<int>{0, 0, 5, 6, 7});
    else if (c.sectionAbout({u"三角形的面积"}))
        kind = r.below(3) ? 1 : 3;
    else if (c.sectionAbout({u"梯形的面积"}))
        kind = 2;
    else if (c.sectionAbout({u"组合图形"}))
        kind = 4;
    switch (kind) {
    case 0:
        f.picture = picture::parallelogram(num(b) + unit, num(h) + unit);
        f.stem = QStringLiteral("图中平行四边形的面积是{}平方") + unit + QStringLiteral("。");
        f.answer = num(b * h);
        f.wrong = {num(b * h / 2 > 0 ? b * h / 2 : 1), num(2 * (b + h)), num(b * h + h)};
        f.hint = QStringLiteral("平行四边形的面积＝底×高。");
        f.level = 2;
        break;
    case 1: {
        if ((b * h) % 2)
            return polygonArea(r, c);
        f.picture = picture::triangle(num(b) + unit, num(h) + unit);
        f.stem = QStringLiteral("图中三角形的面积是{}平方") + unit + QStringLiteral("。");
        f.answer = num(b * h / 2);
        f.wrong = {num(b * h), num(b + h), num(b * h / 2 + b)};
        f.hint = QStringLiteral("三角形的面积＝底×高÷2。");
        f.level = 3;
        break;
    }
    case 2: {
        const int top = r.rnd(2, b);
        if (((top + b) * h) % 2 || top == b)
            return polygonArea(r, c);
        f.picture = picture::trapezoid(num(top) + unit, num(b) + unit, num(h) + unit);
        f.stem = QStringLiteral("图中梯形的面积是{}平方") + unit + QStringLiteral("。");
        f.answer = num((top + b) * h / 2);
        f.wrong = {num((top + b) * h), num(top * b * h / 2 > 0 ? top * b * h / 2 : 1), num(top + b + h)};
        f.hint = QStringLiteral("梯形的面积＝（上底＋下底）×高÷2。");
        f.level = 4;
        break;
    }
    case 5:
        f.stem = QStringLiteral("一个平行四边形的面积是") + num(b * h) + QStringLiteral("平方") + unit + QStringLiteral("，底是") + num(b) + unit
                 + QStringLiteral("，高是{}") + unit + QStringLiteral("。");
        f.answer = num(h);
        f.wrong = {num(b * h * 2 / b), num(h + 1), num(b)};
        f.hint = QStringLiteral("由“面积＝底×高”想：高＝面积÷底。");
        f.level = 3;
        break;
    case 6: {
        const int k = r.rnd(2, 6);
        f.stem = QStringLiteral("一块平行四边形的菜地，底是") + num(b) + QStringLiteral("米，高是") + num(h) + QStringLiteral("米，每平方米收青菜") + num(k)
                 + QStringLiteral("千克，这块地一共收青菜{}千克。");
        f.answer = num(b * h * k);
        f.wrong = {num(b * h), num((b + h) * 2 * k), num(b * h * k / 2 > 0 ? b * h * k / 2 : 1)};
        f.hint = QStringLiteral("先求菜地的面积（底×高），再乘每平方米的收获量。");
        f.level = 4;
        break;
    }
    case 7: {
        static const Known known[] = {{u"把平行四边形沿着高剪开，拼成一个长方形，长方形的长等于平行四边形的{}。", u"底", u"高|邻边"},
                                      {u"把平行四边形沿着高剪开，拼成一个长方形，长方形的宽等于平行四边形的{}。", u"高", u"底|邻边"},
                                      {u"平行四边形剪拼成长方形后，面积{}。", u"不变", u"变大|变小"},
                                      {u"平行四边形的面积等于底乘{}。", u"高", u"邻边|底"},
                                      {u"底相等、高也相等的两个平行四边形，面积{}。", u"相等", u"不相等|不一定相等"}};
        return knownFact(r, known, int(std::size(known)), QStringLiteral("剪一剪、拼一拼：平行四边形转化成长方形，形状变了，面积不变。"), 2);
    }
    case 4: {
        // A figure made of a rectangle and a triangle on its long side, or a rectangle with a
        // smaller one cut from its corner: added or taken away.
        const QString u = QStringLiteral("米");
        const int w = r.rnd(6, 21), l = w + r.rnd(2, 10);
        const int way = r.below(4);
        if (way == 2) {
            // An L-shaped room seen as two rectangles.
            const int l2 = r.rnd(3, l - 2), w2 = r.rnd(3, 9);
            f.stem = QStringLiteral("一块L形的空地，可以分成一个长") + num(l) + u + QStringLiteral("、宽") + num(w) + u + QStringLiteral("的长方形和一个长") + num(qMax(l2, w2)) + u
                     + QStringLiteral("、宽") + num(qMin(l2, w2)) + u + QStringLiteral("的长方形，这块空地的面积是{}平方米。");
            if (l2 == w2)
                return polygonArea(r, c);
            f.answer = num(l * w + l2 * w2);
            f.wrong = {num(l * w), num((l + l2) * (w + w2)), num(l * w - l2 * w2)};
            f.hint = QStringLiteral("把两个长方形的面积加起来。");
            f.level = 3;
            break;
        }
        if (way == 3) {
            // A kite made of two triangles on one crossbar.
            const int base = r.rnd(4, 13) * 2, h1 = r.rnd(3, 10), h2 = h1 + r.rnd(2, 10);
            f.stem = QStringLiteral("一个风筝由两个三角形拼成，它们的底都是横杆，长") + num(base) + QStringLiteral("分米，高分别是") + num(h1) + QStringLiteral("分米和") + num(h2)
                     + QStringLiteral("分米，这个风筝的面积是{}平方分米。");
            f.answer = num(base * (h1 + h2) / 2);
            f.wrong = {num(base * (h1 + h2)), num(base * h2 / 2), num(base * h1 / 2 + base * h2)};
            f.hint = QStringLiteral("分别求两个三角形的面积（底×高÷2），再相加。");
            f.level = 4;
            break;
        }
        if (way == 0) {
            const int draw = r.rnd(2, 9) * 2;
            // A house wall: a few metres high under a low gable, never a six-storey front.
            const int wl = 6 + l % 7, wh = 3 + w % 3, th = draw <= 10 ? 2 : 4;
            f.stem = QStringLiteral("一面墙的下部是长") + num(wl) + u + QStringLiteral("、高") + num(wh) + u + QStringLiteral("的长方形，上部是底") + num(wl) + u
                     + QStringLiteral("、高") + num(th) + u + QStringLiteral("的三角形，这面墙的面积是{}平方米。");
            f.answer = num(wl * wh + wl * th / 2);
            f.wrong = {num(wl * wh + wl * th), num(wl * wh), num(wl * wh - wl * th / 2)};
            f.hint = QStringLiteral("把组合图形分成一个长方形和一个三角形，面积相加。");
        } else {
            const int cl = r.rnd(2, w - 2), cw = r.rnd(2, w - 2);
            f.stem = QStringLiteral("一块长") + num(l) + u + QStringLiteral("、宽") + num(w) + u + QStringLiteral("的长方形草地，一角有一个长") + num(qMax(cl, cw)) + u
                     + QStringLiteral("、宽") + num(qMin(cl, cw)) + u + QStringLiteral("的长方形水池，其余部分种草，种草的面积是{}平方米。");
            f.answer = num(l * w - cl * cw);
            f.wrong = {num(l * w + cl * cw), num(l * w), num((l - cl) * (w - cw))};
            if (cl == cw)
                return polygonArea(r, c);
            f.hint = QStringLiteral("用大长方形的面积减去水池的面积。");
        }
        f.level = 4;
        break;
    }
    default: {
        if (!c.sectionAbout({u"三角形的面积", u"梯形", u"组合图形", u"整理", u"复习"}) && c.sectionAbout({u"平行四边形", u"底和高"}))
            return polygonArea(r, c);
        f.stem = QStringLiteral("一个三角形和一个平行四边形等底等高，平行四边形的面积是") + num(b * h * 2) + QStringLiteral("平方") + unit
                 + QStringLiteral("，三角形的面积是{}平方") + unit + QStringLiteral("。");
        f.answer = num(b * h);
        f.wrong = {num(b * h * 2), num(b * h * 4), num(b * h / 2 > 0 ? b * h / 2 : 1)};
        f.hint = QStringLiteral("等底等高的三角形面积是平行四边形面积的一半。");
        f.level = 5;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// Sectors: arcs, central angles, and the share of the circle a sector takes.
Fact sectors(Random &r)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    Fact f;
    switch (r.below(4)) {
    case 0: {
        static const Known known[] = {{u"一条弧和经过这条弧两端的两条半径所围成的图形叫做{}。", u"扇形", u"半圆|三角形",
                                       u"画一画：从圆心画两条半径，再连上它们之间的弧，围成的图形像一把什么？"},
                                      {u"顶点在圆心的角叫做{}。", u"圆心角", u"平角|直角", u"看一看这个角的顶点在哪里，它的名字就从那里来。"},
                                      {u"在同一个圆中，扇形的大小与它的{}的大小有关。", u"圆心角", u"半径|弧的位置"},
                                      {u"圆上两点之间的部分叫做{}。", u"弧", u"弦|半径", u"用手指沿着圆从一点描到另一点：这一段弯弯的线叫什么？"},
                                      {u"半圆形是圆心角为{}°的扇形。", u"180", u"90|360|120"}};
        return knownFact(r, known, int(std::size(known)), L(u"扇形由两条半径和一条弧围成，两条半径组成的角是圆心角。"), 1);
    }
    case 1: {
        const int n = pick(r, QList<int>{2, 3, 4, 5, 6, 8, 9, 10, 12});
        f.stem = L(u"把一个圆平均分成") + num(n) + L(u"个扇形，每个扇形的圆心角是{}°。");
        f.answer = num(360 / n);
        f.wrong = {num(180 / n > 0 ? 180 / n : 1), num(360 / n + 10), num(n * 10)};
        f.hint = L(u"圆心周围的角一共是360°。");
        f.level = 2;
        break;
    }
    case 2: {
        const int d = pick(r, QList<int>{30, 45, 60, 72, 90, 120, 135, 144, 150, 240, 270});
        f.stem = L(u"圆心角是") + num(d) + L(u"°的扇形，面积是它所在圆面积的{}。");
        f.answer = frac(d, 360);
        f.fraction = true;
        f.wrong = {frac(d, 180), frac(360 - d, 360), frac(d, 100)};
        f.hint = L(u"扇形面积占圆面积的几分之几，就是圆心角占360°的几分之几。");
        f.level = 3;
        break;
    }
    default: {
        const int d = pick(r, QList<int>{45, 60, 90, 120, 180});
        const int circle = (360 / d) * r.rnd(2, 30);
        f.stem = L(u"一个圆的面积是") + num(circle) + L(u"平方厘米，从中剪下一个圆心角是") + num(d) + L(u"°的扇形，它的面积是{}平方厘米。");
        f.answer = num(circle * d / 360);
        f.wrong = {num(circle * d / 180), num(circle - circle * d / 360), num(circle / 2 == circle * d / 360 ? circle / 4 : circle / 2)};
        f.hint = L(u"先看圆心角占360°的几分之几，扇形面积就占圆面积的几分之几。");
        f.level = 4;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// Circles with π = 3.14: circumferences and areas as exact hundredths.
Fact circles(Random &r, const TopicContext &c)
{
    if (c.sectionAbout({u"扇形"}) && !c.sectionAbout({u"统计"}))
        return sectors(r);
    Fact f;
    const int rad = r.rnd(1, 11);
    const QString unit = pickText(r, {QStringLiteral("厘米"), QStringLiteral("米"), QStringLiteral("分米")});
    // 圆的周长 and 圆的面积 each measure their own.
    const int kind = c.sectionAbout({u"圆的面积"}) ? (r.below(2) ? 1 : 4) : c.sectionAbout({u"圆的周长"}) ? QList<int>{0, 3, 2}.at(r.below(3)) : r.below(5);
    switch (kind) {
    case 0:
        f.picture = picture::circle(QStringLiteral("r＝") + num(rad) + unit, false);
        f.stem = QStringLiteral("图中圆的周长是{}") + unit + QStringLiteral("。（π取3.14）");
        f.answer = dec(314 * 2 * rad, 2);
        f.wrong = {dec(314 * rad, 2), dec(314 * rad * rad, 2), dec(314 * 2 * rad + 314, 2)};
        f.hint = QStringLiteral("圆的周长＝2πr。");
        f.level = 3;
        break;
    case 1:
        f.picture = picture::circle(QStringLiteral("r＝") + num(rad) + unit, false);
        f.stem = QStringLiteral("图中圆的面积是{}平方") + unit + QStringLiteral("。（π取3.14）");
        f.answer = dec(314 * rad * rad, 2);
        f.wrong = {dec(314 * 2 * rad, 2), dec(314 * rad, 2), dec(314 * 4 * rad * rad, 2)};
        f.hint = QStringLiteral("圆的面积＝πr²。");
        f.level = 4;
        break;
    case 2:
        f.picture = picture::circle(QStringLiteral("d＝") + num(2 * rad) + unit, true);
        f.stem = QStringLiteral("图中圆的半径是{}") + unit + QStringLiteral("。");
        f.answer = num(rad);
        f.wrong = {num(2 * rad), num(4 * rad), num(rad + 1)};
        f.hint = QStringLiteral("在同一个圆里，直径是半径的2倍。");
        f.level = 1;
        break;
    case 3:
        f.stem = QStringLiteral("一个圆的直径是") + num(2 * rad) + unit + QStringLiteral("，它的周长是{}") + unit + QStringLiteral("。（π取3.14）");
        f.answer = dec(314 * 2 * rad, 2);
        f.wrong = {dec(314 * 4 * rad, 2), dec(314 * rad, 2), dec(314 * rad * rad, 2)};
        f.hint = QStringLiteral("圆的周长＝πd。");
        f.level = 3;
        break;
    default: {
        const int big = rad + r.rnd(1, 5);
        f.stem = QStringLiteral("一个圆环的外圆半径是") + num(big) + unit + QStringLiteral("，内圆半径是") + num(rad) + unit
                 + QStringLiteral("，圆环的面积是{}平方") + unit + QStringLiteral("。（π取3.14）");
        f.answer = dec(314 * (big * big - rad * rad), 2);
        f.wrong = {dec(314 * (big - rad) * (big - rad), 2), dec(314 * big * big, 2), dec(314 * 2 * (big - rad), 2)};
        f.hint = QStringLiteral("圆环的面积＝π（R²－r²）。");
        f.level = 5;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// Nets of cubes and cuboids: the faces opposite each other once folded, and what unfolding keeps.
Fact nets(Random &r)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    Fact f;
    if (r.below(3)) {
        // Faces numbered 1..6 in a shuffled order; in a row of four, the first and third and the
        // second and fourth face each other, and so do the squares above and below the row.
        QStringList labels{L(u"1"), L(u"2"), L(u"3"), L(u"4"), L(u"5"), L(u"6")};
        for (int i = 5; i > 0; --i)
            labels.swapItemsAt(i, r.below(i + 1));
        const int top = r.rnd(0, 3), bottom = r.rnd(0, 3);
        f.picture = picture::cubeNet(top, bottom, labels);
        const int opposite[6] = {5, 3, 4, 1, 2, 0};
        const int ask = r.below(6);
        if (r.below(3)) {
            f.stem = L(u"把图中的展开图折成一个正方体，与“") + labels[ask] + L(u"”相对的面是“{}”。");
            f.answer = labels[opposite[ask]];
            for (int i = 0; i < 6; ++i)
                if (i != ask && i != opposite[ask] && f.wrong.size() < 3)
                    f.wrong << labels[i];
            f.hint = L(u"一行连着的四个面，隔一个的两个面相对；这一行上面和下面的两个面相对。");
            f.level = 4;
        } else {
            f.stem = L(u"把图中的展开图折成一个正方体，与“") + labels[ask] + L(u"”相邻的面有{}个。");
            f.answer = L(u"4");
            f.wrong = {L(u"5"), L(u"3"), L(u"2")};
            f.hint = L(u"正方体的每个面只有一个对面，其余4个面都和它相邻。");
            f.level = 3;
        }
        return f;
    }
    struct Known { const char16_t *stem; const char16_t *answer; const char16_t *wrong; };
    static const Known known[] = {{u"把一个正方体的表面展开，得到{}个完全相同的正方形。", u"6", u"4|8|12"},
                                  {u"把一个正方体纸盒沿棱剪开成一个展开图，要剪开{}条棱。", u"7", u"5|6|12"},
                                  {u"在长方体的展开图中，折起来相对的两个面{}。", u"完全相同", u"一定相邻|一定都是正方形"},
                                  {u"在正方体的展开图中，相对的两个面{}相邻。", u"不会", u"一定|可能"},
                                  {u"一个长方体的展开图由{}个面组成。", u"6", u"4|5|8"}};
    const Known &k = known[r.below(5)];
    f.stem = L(k.stem);
    f.answer = L(k.answer);
    f.wrong = L(k.wrong).split(QLatin1Char('|'));
    f.hint = L(u"拿一个纸盒沿棱剪开，展开后再折回去看一看。");
    f.level = 3;
    return f;
}

Fact cuboids(Random &r, const TopicContext &c)
{
    if (c.sectionAbout({u"展开"}))
        return nets(r);
    if (c.sectionAbout({u"换算", u"体积单位", u"容积单位"}))
        return topicGenerator(QStringLiteral("volumeunits"))(r, c);
    // A unit about litres before cuboids are taught asks about containers instead.
    if (c.volume < 9 && c.about({u"升"}))
        return topicGenerator(QStringLiteral("volumeunits"))(r, c);
    Fact f;
    // A cuboid's 长 is longer than its 宽.
    const int b = r.rnd(2, 10), a = b + r.rnd(1, 5), h = r.rnd(2, 10);
    const QString unit = pickText(r, {QStringLiteral("厘米"), QStringLiteral("分米"), QStringLiteral("米")});
    int kind = r.below(5);
    if (c.sectionAbout({u"体积"}))
        kind = r.below(2) ? 0 : 2;
    else if (c.sectionAbout({u"表面积", u"展开"}))
        kind = r.below(2) ? 1 : 4;
    switch (kind) {
    case 0:
        f.picture = picture::cuboid(num(a) + unit, num(b) + unit, num(h) + unit);
        f.stem = QStringLiteral("图中长方体的体积是{}立方") + unit + QStringLiteral("。");
        f.answer = num(a * b * h);
        f.wrong = {num(2 * (a * b + a * h + b * h)), num(a * b * h * 2), num(4 * (a + b + h))};
        f.hint = QStringLiteral("长方体的体积＝长×宽×高。");
        f.level = 2;
        break;
    case 1:
        f.picture = picture::cuboid(num(a) + unit, num(b) + unit, num(h) + unit);
        f.stem = QStringLiteral("图中长方体的表面积是{}平方") + unit + QStringLiteral("。");
        f.answer = num(2 * (a * b + a * h + b * h));
        f.wrong = {num(a * b * h), num(a * b + a * h + b * h), num(4 * (a + b + h))};
        f.hint = QStringLiteral("长方体的表面积＝（长×宽＋长×高＋宽×高）×2。");
        f.level = 3;
        break;
    case 2:
        f.stem = QStringLiteral("一个正方体的棱长是") + num(a) + unit + QStringLiteral("，它的体积是{}立方") + unit + QStringLiteral("。");
        f.answer = num(a * a * a);
        f.wrong = {num(6 * a * a), num(a * a), num(12 * a)};
        f.hint = QStringLiteral("正方体的体积＝棱长×棱长×棱长。");
        f.level = 2;
        break;
    case 3:
        f.stem = QStringLiteral("一个长方体的长、宽、高分别是") + num(a) + unit + QStringLiteral("、") + num(b) + unit + QStringLiteral("、") + num(h) + unit
                 + QStringLiteral("，它的棱长总和是{}") + unit + QStringLiteral("。");
        f.answer = num(4 * (a + b + h));
        f.wrong = {num(a + b + h), num(2 * (a + b + h)), num(a * b * h)};
        f.hint = QStringLiteral("长方体有4条长、4条宽、4条高。");
        f.level = 3;
        break;
    default:
        f.stem = QStringLiteral("一个正方体的棱长是") + num(a) + unit + QStringLiteral("，它的表面积是{}平方") + unit + QStringLiteral("。");
        f.answer = num(6 * a * a);
        f.wrong = {num(a * a * a), num(4 * a * a), num(12 * a)};
        f.hint = QStringLiteral("正方体有6个完全相同的正方形面。");
        f.level = 3;
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// What cylinders and cones look like: their faces, heights, the net of the side, and the solids a
// plane figure sweeps out when it turns about an axis. Cones only where `cones` is set.
Fact solidFeatures(Random &r, bool cones)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    Fact f;
    f.level = 2;
    const QString unit = pickText(r, {L(u"厘米"), L(u"分米"), L(u"米")});
    const int rad = r.rnd(1, 6), h = r.rnd(2, 12);
    switch (r.below(cones ? 9 : 7)) {
    case 0: {
        static const QList<std::pair<QString, QString>> facts{
            {L(u"圆柱的两个底面是{}的圆。"), L(u"完全相同")}, {L(u"圆柱上下两个底面之间的距离叫做圆柱的{}。"), L(u"高")},
            {L(u"圆柱有{}条高。"), L(u"无数")},                {L(u"圆柱一共有{}个面。"), L(u"3")},
            {L(u"圆柱的侧面是一个{}面。"), L(u"曲")}};
        const auto &k = pick(r, facts);
        f.stem = k.first;
        f.answer = k.second;
        static const QHash<QString, QStringList> wrongs{{L(u"完全相同"), {L(u"大小不同"), L(u"一大一小")}},
                                                        {L(u"高"), {L(u"直径"), L(u"半径"), L(u"底面")}},
                                                        {L(u"无数"), {L(u"1"), L(u"2"), L(u"4")}},
                                                        {L(u"3"), {L(u"2"), L(u"4"), L(u"6")}},
                                                        {L(u"曲"), {L(u"平"), L(u"长方形")}}};
        f.wrong = wrongs.value(f.answer);
        f.hint = L(u"圆柱有上下两个完全相同的圆形底面和一个弯曲的侧面。");
        f.level = 1;
        break;
    }
    case 1:
        f.stem = L(u"把圆柱的侧面沿着一条高剪开，展开后是一个{}（或正方形）。");
        f.answer = L(u"长方形");
        f.wrong = {L(u"三角形"), L(u"圆"), L(u"梯形")};
        f.hint = L(u"拿一张纸卷成圆柱的侧面，再打开看一看。");
        f.level = 1;
        break;
    case 2: {
        const bool length = r.below(2);
        f.picture = picture::cylinder(L(u"r＝") + num(rad) + unit, L(u"h＝") + num(h) + unit, false);
        f.stem = length ? L(u"把图中圆柱的侧面沿高展开，得到的长方形的长是{}") + unit + L(u"。（π取3.14）")
                        : L(u"把图中圆柱的侧面沿高展开，得到的长方形的宽是{}") + unit + L(u"。");
        f.answer = length ? dec(314 * 2 * rad, 2) : num(h);
        f.wrong = length ? QStringList{dec(314 * rad, 2), num(h), dec(314 * rad * rad, 2)} : QStringList{num(rad), num(2 * rad), dec(314 * 2 * rad, 2)};
        f.hint = L(u"展开后的长方形，长是圆柱的底面周长，宽是圆柱的高。");
        f.level = length ? 3 : 2;
        break;
    }
    case 3: {
        const int side = r.rnd(3, 30);
        f.stem = L(u"一个圆柱的侧面沿高展开后正好是一个边长") + num(side) + unit + L(u"的正方形，这个圆柱的高是{}") + unit + L(u"。");
        f.answer = num(side);
        f.wrong = {num(side * 2), num(side * 4), num(side / 2 > 0 ? side / 2 : side + 1)};
        f.hint = L(u"展开的正方形，一条边是底面周长，另一条边是高，它们一样长。");
        f.level = 3;
        break;
    }
    case 4: {
        struct Turn { const char16_t *what; const char16_t *solid; };
        static const Turn turns[] = {{u"以长方形的一条边所在直线为轴旋转一周", u"圆柱"},
                                     {u"以正方形的一条边所在直线为轴旋转一周", u"圆柱"},
                                     {u"以直角三角形的一条直角边所在直线为轴旋转一周", u"圆锥"},
                                     {u"以半圆的直径所在直线为轴旋转一周", u"球"}};
        const Turn &t = turns[r.below(cones ? 4 : 2)];
        f.stem = L(t.what) + L(u"，得到的立体图形是{}。");
        f.answer = L(t.solid);
        f.wrong = others({L(u"圆柱"), L(u"圆锥"), L(u"球"), L(u"长方体")}, f.answer, r, 3);
        if (!cones)
            f.wrong.removeAll(L(u"圆锥"));
        f.hint = L(u"想象这个图形绕着轴转一圈，扫过的空间是什么形状。");
        f.level = 2;
        break;
    }
    case 5: {
        const int d = 2 * rad;
        f.stem = L(u"一个圆柱的底面直径是") + num(d) + unit + L(u"，它的底面周长是{}") + unit + L(u"。（π取3.14）");
        f.answer = dec(314 * d, 2);
        f.wrong = {dec(314 * rad, 2), dec(314 * rad * rad, 2), dec(314 * d * 2, 2)};
        f.hint = L(u"底面周长＝π×直径。");
        f.level = 3;
        break;
    }
    case 6:
        f.stem = L(u"上下两个底面是完全相同的圆的立体图形{}是圆柱。");
        f.answer = L(u"不一定");
        f.wrong = {L(u"一定")};
        f.forms = FormChoice | FormFill;
        f.hint = L(u"圆柱上下一样粗：两端是同样的圆，中间却可能粗细不一（像一个腰鼓）。");
        f.level = 4;
        break;
    case 7: {
        static const QList<std::pair<QString, QString>> facts{
            {L(u"圆锥有{}个底面。"), L(u"1")},          {L(u"圆锥有{}条高。"), L(u"1")},
            {L(u"从圆锥的顶点到底面圆心的距离是圆锥的{}。"), L(u"高")}, {L(u"圆锥的侧面展开后是一个{}。"), L(u"扇形")}};
        const auto &k = pick(r, facts);
        f.stem = k.first;
        f.answer = k.second;
        if (f.answer == L(u"1"))
            f.wrong = {L(u"2"), L(u"无数"), L(u"3")};
        else if (f.answer == L(u"高"))
            f.wrong = {L(u"半径"), L(u"母线"), L(u"直径")};
        else
            f.wrong = {L(u"长方形"), L(u"三角形"), L(u"圆")};
        f.hint = f.answer == L(u"扇形") ? L(u"想一想：圆锥的侧面是弯曲的，剪开摊平后，一边是弯弯的弧，两边是一样长的直线。")
                                         : L(u"圆锥只有一个圆形的底面、一个顶点，侧面是曲面，高只有一条。");
        f.level = 2;
        break;
    }
    default:
        f.stem = L(u"圆柱有无数条高，圆锥有{}条高。");
        f.answer = L(u"1");
        f.wrong = {L(u"无数"), L(u"2")};
        f.forms = FormChoice | FormFill;
        f.hint = L(u"圆锥的高是从顶点到底面圆心的那一条线段。");
        f.level = 2;
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact cylinders(Random &r, const TopicContext &c)
{
    // Each section keeps to its own idea: what the solids look like, surface area, volume, cones.
    const bool cones = c.sectionAbout({u"圆锥"}) || c.sectionAbout({u"面的旋转"});
    const bool surface = c.sectionAbout({u"表面积"});
    const bool volume = c.sectionAbout({u"体积"});
    const bool meeting = c.sectionAbout({u"认识", u"面的旋转"}) || (cones && !volume);
    if (meeting && (!cones || r.below(2)))
        return solidFeatures(r, cones);
    if (c.named(QStringLiteral("圆柱")) && r.below(3) == 0)
        return solidFeatures(r, false);
    Fact f;
    const int rad = r.rnd(1, 7), h = r.rnd(2, 13);
    const QString unit = pickText(r, {QStringLiteral("厘米"), QStringLiteral("分米"), QStringLiteral("米")});
    int kind = r.below(4);
    if (surface)
        kind = r.below(3) ? 1 : 4;
    else if (volume && !cones)
        kind = pick(r, QList<int>{0, 0, 5, 6});
    else if (cones)
        kind = r.below(2) ? 2 : 3;
    else if (c.named(QStringLiteral("圆柱")))
        kind = pick(r, QList<int>{0, 1, 4});
    else if (kind >= 2 && !c.sectionAbout({u"复习", u"整理", u"练习"}))
        kind -= 2;  // the cone waits for its own section
    switch (kind) {
    case 5: {
        const int base = r.rnd(3, 40);
        f.stem = QStringLiteral("一个圆柱的底面积是") + num(base) + QStringLiteral("平方") + unit + QStringLiteral("，高是") + num(h) + unit
                 + QStringLiteral("，它的体积是{}立方") + unit + QStringLiteral("。");
        f.answer = num(base * h);
        f.wrong = {num(base * h / 3 > 0 ? base * h / 3 : base * h + 1), num(base + h), num(base * h * 2)};
        f.hint = QStringLiteral("圆柱的体积＝底面积×高。");
        f.level = 2;
        break;
    }
    case 6: {
        const int d = 2 * rad;
        f.stem = QStringLiteral("一个圆柱形水池，底面直径是") + num(d) + QStringLiteral("米，深") + num(h)
                 + QStringLiteral("米，这个水池最多能蓄水{}立方米。（π取3.14）");
        f.answer = dec(314 * rad * rad * h, 2);
        f.wrong = {dec(314 * d * d * h, 2), dec(314 * d * h, 2), dec(314 * rad * rad, 2)};
        f.hint = QStringLiteral("先用直径求半径，再用πr²h求体积。");
        f.level = 4;
        break;
    }
    case 4: {
        f.picture = picture::cylinder(QStringLiteral("r＝") + num(rad) + unit, QStringLiteral("h＝") + num(h) + unit, false);
        f.stem = QStringLiteral("图中圆柱的表面积是{}平方") + unit + QStringLiteral("。（π取3.14）");
        f.answer = dec(314 * 2 * rad * h + 314 * 2 * rad * rad, 2);
        f.wrong = {dec(314 * 2 * rad * h, 2), dec(314 * 2 * rad * h + 314 * rad * rad, 2), dec(314 * rad * rad * h, 2)};
        f.hint = QStringLiteral("圆柱的表面积＝侧面积＋2个底面积。");
        f.level = 4;
        break;
    }
    case 0:
        f.picture = picture::cylinder(QStringLiteral("r＝") + num(rad) + unit, QStringLiteral("h＝") + num(h) + unit, false);
        f.stem = QStringLiteral("图中圆柱的体积是{}立方") + unit + QStringLiteral("。（π取3.14）");
        f.answer = dec(314 * rad * rad * h, 2);
        f.wrong = {dec(314 * 2 * rad * h, 2), dec(314 * rad * h, 2), dec(314 * rad * rad, 2)};
        f.hint = QStringLiteral("圆柱的体积＝底面积×高＝πr²h。");
        f.level = 3;
        break;
    case 1:
        f.picture = picture::cylinder(QStringLiteral("r＝") + num(rad) + unit, QStringLiteral("h＝") + num(h) + unit, false);
        f.stem = QStringLiteral("图中圆柱的侧面积是{}平方") + unit + QStringLiteral("。（π取3.14）");
        f.answer = dec(314 * 2 * rad * h, 2);
        f.wrong = {dec(314 * rad * rad * h, 2), dec(314 * rad * h, 2), dec(314 * 2 * rad * h + 314 * 2 * rad * rad, 2)};
        f.hint = QStringLiteral("圆柱的侧面积＝底面周长×高。");
        f.level = 3;
        break;
    case 2: {
        if ((rad * rad * h) % 3)
            return cylinders(r, c);
        f.picture = picture::cylinder(QStringLiteral("r＝") + num(rad) + unit, QStringLiteral("h＝") + num(h) + unit, true);
        f.stem = QStringLiteral("图中圆锥的体积是{}立方") + unit + QStringLiteral("。（π取3.14）");
        f.answer = dec(314 * rad * rad * h / 3, 2);
        f.wrong = {dec(314 * rad * rad * h, 2), dec(314 * rad * rad, 2), dec(314 * rad * h, 2)};
        f.hint = QStringLiteral("圆锥的体积＝1/3×底面积×高。");
        f.level = 4;
        break;
    }
    default: {
        const int v = r.rnd(2, 40) * 3;
        f.stem = QStringLiteral("一个圆柱和一个圆锥等底等高，圆柱的体积是") + num(v) + QStringLiteral("立方") + unit + QStringLiteral("，圆锥的体积是{}立方") + unit
                 + QStringLiteral("。");
        f.answer = num(v / 3);
        f.wrong = {num(v * 3), num(v), num(v / 3 * 2)};
        f.hint = QStringLiteral("等底等高的圆锥的体积是圆柱体积的1/3。");
        f.level = 5;
    }
    }
    f.wrong.removeAll(QString());
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// Directions with angles and distances ("北偏东30°方向500米处"), the upper grades' way of fixing a place.
Fact bearings(Random &r)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    static const QStringList places{L(u"学校"), L(u"公园"), L(u"医院"), L(u"书店"), L(u"少年宫"), L(u"体育馆"), L(u"图书馆"), L(u"电影院")};
    QStringList pool = places;
    const QString a = pool.takeAt(r.below(int(pool.size()))), b = pool.takeAt(r.below(int(pool.size())));
    const int main = r.below(2), side = r.below(2), deg = pick(r, QList<int>{20, 25, 30, 35, 40, 45, 50, 60, 70});
    const QString ns = main ? L(u"北") : L(u"南"), ew = side ? L(u"东") : L(u"西");
    const QString back = main ? L(u"南") : L(u"北"), backEw = side ? L(u"西") : L(u"东");
    const int metres = r.rnd(2, 20) * 100;
    Fact f;
    switch (r.below(4)) {
    case 0:
        f.stem = a + L(u"在") + b + L(u"的") + ns + L(u"偏") + ew + num(deg) + L(u"°方向") + num(metres) + L(u"米处，那么") + b + L(u"在") + a + L(u"的{}方向")
                 + num(metres) + L(u"米处。");
        f.answer = back + L(u"偏") + backEw + num(deg) + L(u"°");
        f.wrong = {ns + L(u"偏") + ew + num(deg) + L(u"°"), back + L(u"偏") + ew + num(deg) + L(u"°"), ns + L(u"偏") + backEw + num(deg) + L(u"°")};
        f.forms = FormChoice | FormJudge;
        f.hint = L(u"位置是相对的：方向相反（北↔南、东↔西），角度和距离不变。");
        f.level = 4;
        break;
    case 1:
        f.stem = ns + L(u"偏") + ew + num(deg) + L(u"°也可以说成") + ew + L(u"偏") + ns + L(u"{}°。");
        f.answer = num(90 - deg);
        f.wrong = {num(deg), num(180 - deg), num(90 + deg)};
        f.hint = L(u"两个方向之间是90°，用90°减去已知的角。");
        f.level = 3;
        break;
    case 2: {
        const int per = pick(r, QList<int>{50, 100, 200, 500}), cm = r.rnd(2, 9);
        f.stem = L(u"在一幅地图上，图上1厘米表示实际距离") + num(per) + L(u"米。") + a + L(u"到") + b + L(u"的图上距离是") + num(cm)
                 + L(u"厘米，实际距离是{}米。");
        f.answer = num(per * cm);
        f.wrong = {num(per + cm), num(per * cm * 10), num(per * (cm + 1))};
        f.hint = L(u"图上有几个1厘米，实际距离就有几个") + num(per) + L(u"米。");
        f.level = 3;
        break;
    }
    default: {
        static const Known known[] = {{u"用方向和距离确定位置时，除了知道方向，还要知道{}。", u"距离", u"时间|速度"},
                                      {u"描述路线时，要说清楚每一段路的方向和{}。", u"距离", u"时间|颜色"},
                                      {u"在地图上，通常按“上北下南、左{}右东”来确定方向。", u"西", u"东|北", u"东和西是一对相反的方向。"}};
        return knownFact(r, known, int(std::size(known)), L(u"想一想：只知道往哪个方向走，能说清到了哪里吗？还要知道什么？"), 2);
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// Positions on a grid: 上下左右 for the lower grades, number pairs (数对) later.
Fact position(Random &r, const TopicContext &c)
{
    // From the fifth year's second term, a place is fixed by direction and distance.
    if (c.volume >= 10 && !c.about({u"数对"}))
        return bearings(r);
    static const QStringList animals{QStringLiteral("猫"), QStringLiteral("狗"), QStringLiteral("兔"), QStringLiteral("鸡"), QStringLiteral("鸭"), QStringLiteral("羊")};
    Fact f;
    const bool pairs = c.volume >= 7 || c.about({u"数对"});
    if (pairs) {
        const int col = r.rnd(1, 8), row = r.rnd(1, 6);
        const QString who = pickText(r, animals);
        QList<picture::GridItem> items{{who, col, row}};
        const QString other = pickText(r, animals);
        int ocol = r.rnd(1, 8), orow = r.rnd(1, 6);
        if (other != who && (ocol != col || orow != row))
            items << picture::GridItem{other, ocol, orow};
        f.picture = picture::grid(8, 6, items, true);
        f.stem = QStringLiteral("图中“") + who + QStringLiteral("”的位置用数对表示是{}。");
        f.answer = QStringLiteral("(") + num(col) + QStringLiteral("，") + num(row) + QStringLiteral(")");
        f.wrong = {QStringLiteral("(") + num(row) + QStringLiteral("，") + num(col) + QStringLiteral(")"),
                   QStringLiteral("(") + num(col + 1) + QStringLiteral("，") + num(row) + QStringLiteral(")"),
                   QStringLiteral("(") + num(col) + QStringLiteral("，") + num(row + 1) + QStringLiteral(")")};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("数对先写列（横轴上的数），再写行（竖轴上的数），如(3,2)。");
        f.level = 2;
        return f;
    }
    // Two animals side by side or one above the other in a 3 x 3 grid; a section about one pair
    // of words asks only those (前后: animals queueing towards the left).
    QStringList pool = animals;
    const QString a = pool.takeAt(r.below(int(pool.size())));
    const QString b = pool.takeAt(r.below(int(pool.size())));
    if (c.sectionAbout({u"前后"})) {
        const QString third = pool.takeAt(r.below(int(pool.size())));
        QStringList queue{a, b, third};
        for (int k = 2; k > 0; --k)
            queue.swapItemsAt(k, r.below(k + 1));
        QList<picture::GridItem> items;
        for (int i = 0; i < 3; ++i)
            items << picture::GridItem{queue.at(i), i + 1, 1};
        f.picture = picture::grid(3, 1, items, false);
        const int i = r.below(3);
        int j = r.below(2);
        j = j >= i ? j + 1 : j;
        const QString &x = queue.at(i), &y = queue.at(j);
        if (r.below(3)) {
            f.stem = QStringLiteral("小动物们面向左边排队，") + x + QStringLiteral("在") + y + QStringLiteral("的{}面。");
            f.answer = i < j ? QStringLiteral("前") : QStringLiteral("后");
            f.wrong = {i < j ? QStringLiteral("后") : QStringLiteral("前")};
        } else {
            f.stem = QStringLiteral("小动物们面向左边排队，排在最") + (i == 0 ? QStringLiteral("前") : QStringLiteral("后")) + QStringLiteral("面的是{}。");
            f.answer = i == 0 ? queue.first() : queue.last();
            f.wrong = {queue.at(1), i == 0 ? queue.last() : queue.first()};
        }
        f.hint = QStringLiteral("面向左边排队，越靠左的越在前面。");
        f.level = 1;
        return f;
    }
    const bool horizontal = c.sectionAbout({u"左右"}) ? true : c.sectionAbout({u"上下"}) ? false : r.below(2);
    const int col = horizontal ? r.rnd(1, 3) : r.rnd(1, 4), row = horizontal ? r.rnd(1, 4) : r.rnd(1, 3);
    QList<picture::GridItem> items{{a, col, row}, {b, horizontal ? col + 1 : col, horizontal ? row : row + 1}};
    f.picture = picture::grid(3, 3, items, false);
    const bool askFirst = r.below(2);
    if (horizontal) {
        f.stem = askFirst ? QStringLiteral("图中") + a + QStringLiteral("在") + b + QStringLiteral("的{}边。")
                          : QStringLiteral("图中") + b + QStringLiteral("在") + a + QStringLiteral("的{}边。");
        f.answer = askFirst ? QStringLiteral("左") : QStringLiteral("右");
        f.wrong = {askFirst ? QStringLiteral("右") : QStringLiteral("左")};
        if (!c.sectionAbout({u"左右"}))
            f.wrong << QStringLiteral("上") << QStringLiteral("下");
    } else {
        f.stem = askFirst ? QStringLiteral("图中") + a + QStringLiteral("在") + b + QStringLiteral("的{}面。")
                          : QStringLiteral("图中") + b + QStringLiteral("在") + a + QStringLiteral("的{}面。");
        f.answer = askFirst ? QStringLiteral("下") : QStringLiteral("上");
        f.wrong = {askFirst ? QStringLiteral("上") : QStringLiteral("下")};
        if (!c.sectionAbout({u"上下"}))
            f.wrong << QStringLiteral("左") << QStringLiteral("右");
    }
    f.hint = QStringLiteral("看图时，以自己的左右为准，上下看高低。");
    f.level = 1;
    return f;
}

// A route of two legs, one east or west and one north or south: where it ends, the way back, how far.
Fact routeStory(Random &r)
{
    static const QStringList across{QStringLiteral("东"), QStringLiteral("西")}, along{QStringLiteral("北"), QStringLiteral("南")};
    static const QStringList places{QStringLiteral("学校"), QStringLiteral("公园"), QStringLiteral("书店"), QStringLiteral("邮局"), QStringLiteral("少年宫")};
    const QString we = pickText(r, across), ns = pickText(r, along);
    const bool acrossFirst = r.below(2);
    const QString first = acrossFirst ? we : ns, second = acrossFirst ? ns : we;
    const int a = r.rnd(1, 10) * 100, b = r.rnd(1, 10) * 100;
    QStringList pool = places;
    const QString p1 = pool.takeAt(r.below(int(pool.size()))), p2 = pool.takeAt(r.below(int(pool.size())));
    const auto opposite = [](const QString &d) {
        return d == QStringLiteral("东") ? QStringLiteral("西") : d == QStringLiteral("西") ? QStringLiteral("东") : d == QStringLiteral("南") ? QStringLiteral("北") : QStringLiteral("南");
    };
    const QString route = QStringLiteral("小明从家出发，先向") + first + QStringLiteral("走") + num(a) + QStringLiteral("米到") + p1 + QStringLiteral("，再向") + second
                          + QStringLiteral("走") + num(b) + QStringLiteral("米到") + p2 + QStringLiteral("。");
    Fact f;
    f.level = 3;
    switch (r.below(3)) {
    case 0:
        f.stem = route + p2 + QStringLiteral("在小明家的{}面。");
        f.answer = we + ns;
        f.wrong = {opposite(we) + ns, we + opposite(ns), opposite(we) + opposite(ns)};
        f.hint = QStringLiteral("一段路向东或向西，一段路向南或向北：把两个方向合起来说。");
        break;
    case 1:
        f.stem = route + QStringLiteral("从") + p2 + QStringLiteral("回家，要先向{}走") + num(b) + QStringLiteral("米，再向{}走") + num(a) + QStringLiteral("米。");
        f.answer = opposite(second) + QStringLiteral("，") + opposite(first);
        f.forms = FormFill;
        f.hint = QStringLiteral("回去的路线和来时相反：每段的方向相反，先后顺序也倒过来。两个空用逗号隔开。");
        f.level = 4;
        break;
    default:
        f.stem = route + QStringLiteral("小明从家到") + p2 + QStringLiteral("一共走了{}米。");
        f.answer = num(a + b);
        f.wrong = {num(a > b ? a - b : b - a), num(a + b + 100), num(2 * (a + b))};
        f.hint = QStringLiteral("把两段路的米数加起来。");
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact directions(Random &r, const TopicContext &c)
{
    if (c.volume >= 10 && r.below(4))
        return bearings(r);
    // A route map section follows routes, not only the directions of places.
    if (c.volume < 10 && c.sectionAbout({u"路线"}) && r.below(4) != 0)
        return routeStory(r);
    static const QStringList names{QStringLiteral("北"), QStringLiteral("东北"), QStringLiteral("东"), QStringLiteral("东南"),
                                   QStringLiteral("南"), QStringLiteral("西南"), QStringLiteral("西"), QStringLiteral("西北")};
    static const QStringList places{QStringLiteral("学校"), QStringLiteral("公园"), QStringLiteral("医院"), QStringLiteral("书店"),
                                    QStringLiteral("邮局"), QStringLiteral("超市"), QStringLiteral("少年宫"), QStringLiteral("体育馆"), QStringLiteral("图书馆")};
    QStringList pool = places;
    const QString centre = pool.takeAt(r.below(int(pool.size())));
    QList<picture::CompassItem> items;
    // The four main directions come before the four between them; a section about those asks them.
    const bool mainOnly = c.sectionAbout({u"东、南、西、北", u"东南西北"}) && !c.sectionAbout({u"东北"});
    const bool between = !mainOnly && c.sectionAbout({u"东北", u"西北", u"东南", u"西南"});
    QList<int> dirs = mainOnly ? QList<int>{0, 2, 4, 6} : QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    const int n = r.rnd(3, 5);
    for (int i = 0; i < n; ++i) {
        int at = r.below(int(dirs.size()));
        if (between && i == 0)
            while (dirs[at] % 2 == 0)
                at = r.below(int(dirs.size()));
        items << picture::CompassItem{pool.takeAt(r.below(int(pool.size()))), dirs.takeAt(at)};
    }
    const auto &ask = items.at(between && r.below(4) ? 0 : r.below(int(items.size())));
    Fact f;
    f.picture = picture::compass(centre, items);
    const bool reverse = r.below(3) == 0;
    if (reverse) {
        f.stem = centre + QStringLiteral("在") + ask.label + QStringLiteral("的{}面。");
        f.answer = names[(ask.direction + 4) % 8];
        f.hint = QStringLiteral("两个地方的位置是相对的：甲在乙的东面，乙就在甲的西面。");
        f.level = 3;
    } else {
        f.stem = ask.label + QStringLiteral("在") + centre + QStringLiteral("的{}面。");
        f.answer = names[ask.direction];
        f.hint = QStringLiteral("地图通常按“上北下南、左西右东”绘制。");
        f.level = 2;
    }
    const int d = names.indexOf(f.answer);
    f.wrong = {names[(d + 4) % 8], names[(d + 2) % 8], names[(d + (mainOnly ? 6 : 1)) % 8]};
    return f;
}

// Symmetry, translation and rotation.
Fact solidFeatures(Random &r, bool cones);

Fact motion(Random &r, const TopicContext &c)
{
    // Turning a plane figure about an axis makes a solid: that section is about cylinders and cones.
    if (c.sectionAbout({u"面的旋转"}))
        return solidFeatures(r, true);
    if (c.sectionAbout({u"密铺"}))
        return tilingFacts(r);
    if (c.volume >= 7 && c.sectionAbout({u"平行"}) && r.below(2))
        return parallelsFacts(r, c);
    Fact f;
    switch (r.below(c.volume >= 7 ? 5 : 4)) {
    case 0: {
        struct Axes { const char16_t *shape; const char16_t *count; bool drawn; };
        // Isosceles and equilateral shapes are named in the fourth year.
        static const Axes shapes[] = {{u"正方形", u"4", true}, {u"长方形", u"2", true}, {u"圆", u"无数", true},
                                      {u"等边三角形", u"3", false}, {u"腰和底不相等的等腰三角形", u"1", false}, {u"等腰梯形", u"1", false}};
        const Axes &a = shapes[r.below(c.volume >= 8 ? 6 : 3)];
        const QString shape = QString::fromUtf16(a.shape);
        if (a.drawn)
            f.picture = picture::planeShape(shape);
        f.stem = shape + QStringLiteral("有{}条对称轴。");
        f.answer = QString::fromUtf16(a.count);
        for (const QString &w : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("无数")})
            if (w != f.answer && f.wrong.size() < 3)
                f.wrong << w;
        f.hint = QStringLiteral("沿着一条直线对折，两边能完全重合，这条直线就是对称轴。试着折一折、数一数。");
        f.level = 3;
        break;
    }
    case 1: {
        static const QStringList symmetric{QStringLiteral("中"), QStringLiteral("田"), QStringLiteral("王"), QStringLiteral("日"), QStringLiteral("山"),
                                           QStringLiteral("工"), QStringLiteral("土"), QStringLiteral("木"), QStringLiteral("大"), QStringLiteral("天")};
        static const QStringList plain{QStringLiteral("我"), QStringLiteral("你"), QStringLiteral("的"), QStringLiteral("好"), QStringLiteral("学"),
                                       QStringLiteral("和"), QStringLiteral("飞"), QStringLiteral("们"), QStringLiteral("快"), QStringLiteral("乐")};
        const bool letters = r.below(2) && c.volume >= 3;
        static const QStringList symLetters{QStringLiteral("A"), QStringLiteral("H"), QStringLiteral("M"), QStringLiteral("O"), QStringLiteral("T"),
                                            QStringLiteral("U"), QStringLiteral("V"), QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("Y")};
        static const QStringList plainLetters{QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("J"), QStringLiteral("L"), QStringLiteral("N"),
                                              QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("R"), QStringLiteral("S"), QStringLiteral("Z")};
        const QStringList &yes = letters ? symLetters : symmetric;
        QStringList no = letters ? plainLetters : plain;
        f.stem = (letters ? QStringLiteral("下面的字母中，{}是轴对称图形。") : QStringLiteral("下面的汉字中，{}是轴对称图形。"));
        f.judgeStem = letters ? QStringLiteral("字母“{}”是轴对称图形。") : QStringLiteral("“{}”字是轴对称图形。");
        f.answer = pickText(r, yes);
        for (int i = 0; i < 3; ++i)
            f.wrong << no.takeAt(r.below(int(no.size())));
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("想象沿一条竖线（或横线）对折，看两边能不能完全重合。");
        f.level = 2;
        break;
    }
    case 2: {
        static const QStringList slides{QStringLiteral("电梯的升降"), QStringLiteral("拉开抽屉"), QStringLiteral("推开推拉窗"), QStringLiteral("升国旗时国旗的运动"),
                                        QStringLiteral("火车在笔直的铁轨上行驶"), QStringLiteral("缆车沿着钢索直线滑行")};
        static const QStringList turns{QStringLiteral("电风扇叶片的转动"), QStringLiteral("钟表指针的走动"), QStringLiteral("汽车方向盘的转动"),
                                       QStringLiteral("摩天轮的转动"), QStringLiteral("拧开水龙头"), QStringLiteral("转动的陀螺")};
        const bool slide = r.below(2);
        f.stem = pickText(r, slide ? slides : turns) + QStringLiteral("是{}现象。");
        f.answer = slide ? QStringLiteral("平移") : QStringLiteral("旋转");
        f.wrong = {slide ? QStringLiteral("旋转") : QStringLiteral("平移")};
        f.forms = FormChoice | FormJudge | FormFill;
        f.hint = QStringLiteral("物体沿直线移动、方向不变是平移；绕着一个点或一条轴转动是旋转。");
        f.level = 1;
        break;
    }
    case 3: {
        const int from = r.rnd(1, 8), steps = r.rnd(2, 6);
        const bool right = r.below(2);
        f.stem = QStringLiteral("一排方格从左往右编号1到12，小红旗在第") + num(right ? from : from + steps) + QStringLiteral("格，向")
                 + (right ? QStringLiteral("右") : QStringLiteral("左")) + QStringLiteral("平移") + num(steps) + QStringLiteral("格后在第{}格。");
        f.answer = num(right ? from + steps : from);
        f.wrong = {num(right ? from : from + steps), num(right ? from + steps + 1 : from + 1), num(right ? from + steps - 1 : from + 2)};
        f.hint = QStringLiteral("向右平移编号变大，向左平移编号变小，平移几格就加上或减去几。");
        f.level = 3;
        break;
    }
    default: {
        const int start = r.rnd(1, 13), turns = r.rnd(1, 4);
        const int deg = turns * 90;
        f.stem = QStringLiteral("钟面上的指针指向") + num(start) + QStringLiteral("，绕中心点顺时针旋转") + num(deg) + QStringLiteral("°后指向{}。");
        const int end = (start - 1 + turns * 3) % 12 + 1;
        f.answer = num(end);
        f.wrong = {num((start - 1 - turns * 3 + 24) % 12 + 1), num(end % 12 + 1), num((end + 10) % 12 + 1)};
        f.hint = QStringLiteral("钟面上相邻两个数之间是30°，旋转90°就是走过3个数。");
        f.level = 4;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}


// Views of a stack of unit cubes: how many cubes, how many squares seen from the front, the left
// or above, and how many more make a cuboid. Front places are never taller than the places
// behind them, so every cube of the drawing can be seen or counted.
// Looking at things in the lower grades: who sees which side of a toy or an animal, what a
// photo taken from the side shows, the shape seen of an everyday object, and (from the second
// year) small rows of cubes in a picture.
Fact lowerViews(Random &r, const TopicContext &c)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    struct Side
    {
        const char16_t *thing;
        const char16_t *front;
        const char16_t *back;
    };
    static const Side sides[] = {{u"大象", u"长鼻子", u"尾巴"},      {u"小兔", u"三瓣嘴", u"短尾巴"},
                                 {u"玩具汽车", u"车灯", u"后备箱"}, {u"小熊玩具", u"圆鼻子", u"后背"},
                                 {u"小房子", u"大门", u"后窗"},     {u"小狗", u"黑鼻头", u"卷尾巴"}};
    Fact f;
    f.level = 2;
    QString a = childName(r), b = childName(r);
    while (b == a)
        b = childName(r);
    const int kinds = c.volume >= 3 ? 7 : 4;
    switch (r.below(kinds)) {
    case 0: {
        const Side &s = sides[r.below(6)];
        const bool front = r.below(2);
        f.stem = a + L(u"站在") + L(s.thing) + L(u"的前面，") + b + L(u"站在") + L(s.thing) + L(u"的后面，能看到") + L(s.thing) + L(u"的")
                 + (front ? L(s.front) : L(s.back)) + L(u"的是{}。");
        f.answer = front ? a : b;
        f.wrong = {front ? b : a, L(u"两个人都能")};
        f.hint = L(u"站在前面看到的是前面，站在后面看到的是后面。");
        break;
    }
    case 1: {
        const Side &s = sides[r.below(6)];
        const bool front = r.below(2);
        f.stem = L(u"从") + L(s.thing) + L(u"的") + (front ? L(u"正前方") : L(u"正后方")) + L(u"看，能看到") + L(s.thing) + L(u"的{}。");
        f.answer = front ? L(s.front) : L(s.back);
        // The side it does not show, and for an animal a part only the other side shows.
        f.wrong = {front ? L(s.back) : L(s.front)};
        if (QString(L(s.thing)).contains(QRegularExpression(QStringLiteral("象|兔|熊|狗"))))
            f.wrong << (front ? L(u"后背") : L(u"眼睛"));
        f.wrong.removeAll(f.answer);
        f.forms = FormChoice | FormJudge;
        f.hint = L(u"想一想：站在前面能看到它的脸，站在后面能看到它的背。");
        break;
    }
    case 2: {
        const Side &s = sides[r.below(6)];
        f.stem = a + L(u"从正面给") + L(s.thing) + L(u"拍照，") + b + L(u"从侧面给") + L(s.thing) + L(u"拍照。照片上只能看到") + L(s.thing)
                 + L(u"一侧身子的，是{}拍的。");
        f.answer = b;
        f.wrong = {a, L(u"两个人")};
        f.hint = L(u"从侧面看，只能看到一侧。");
        f.level = 3;
        break;
    }
    case 3:
        f.stem = L(u"观察同一个物体，站的位置不同，看到的样子{}相同。");
        f.answer = L(u"不一定");
        f.wrong = {L(u"一定"), L(u"一定不")};
        f.forms = FormChoice | FormJudge;
        f.hint = L(u"换个位置看一看自己的书包。");
        f.level = 1;
        break;
    case 4: {
        // Drawn as the solid it is, with an eye where it is looked at from.
        struct Look
        {
            const char16_t *where;
            const char16_t *thing;
            const char16_t *shape;
            const char16_t *solid;
            double w, h, d;
        };
        static const Look looks[] = {{u"上面", u"立在桌上的易拉罐", u"圆", u"can", 80, 130, 0},
                                     {u"正面", u"立在桌上的易拉罐", u"长方形", u"can", 80, 130, 0},
                                     {u"正面", u"魔方", u"正方形", u"box", 110, 110, 110},
                                     {u"上面", u"平放的数学书", u"长方形", u"box", 170, 22, 120},
                                     {u"上面", u"圆柱形的笔筒", u"圆", u"can", 90, 120, 0},
                                     {u"侧面", u"篮球", u"圆", u"ball", 150, 0, 0},
                                     {u"正面", u"平放的牙膏盒", u"长方形", u"box", 200, 40, 40},
                                     {u"上面", u"正方体形状的粉笔盒", u"正方形", u"box", 100, 100, 100},
                                     {u"侧面", u"立在桌上的易拉罐", u"长方形", u"can", 80, 130, 0},
                                     {u"上面", u"魔方", u"正方形", u"box", 110, 110, 110}};
        const Look &l = looks[r.below(10)];
        const QString where = L(l.where);
        f.picture = picture::lookAt(L(l.solid), l.w, l.h, l.d, where == L(u"上面") ? 1 : where == L(u"侧面") ? 2 : 0, L(l.thing).remove(L(u"立在桌上的")));
        f.stem = L(u"从") + L(l.where) + L(u"看") + L(l.thing) + L(u"，看到的形状是{}。");
        f.answer = L(l.shape);
        f.wrong = others({L(u"圆"), L(u"长方形"), L(u"正方形"), L(u"三角形")}, f.answer, r, 3);
        f.hint = L(u"拿一个同样的东西，从这个方向看一看。");
        f.level = 2;
        break;
    }
    case 5: {
        // A row of cubes, or a row with one cube on top: counted from the front, above or the side.
        const int cols = r.rnd(2, 5), raised = r.rnd(-1, cols);
        QList<int> line;
        for (int col = 0; col < cols; ++col)
            line << (col == raised ? 2 : 1);
        const int front = cols + (raised >= 0), top = cols, side = raised >= 0 ? 2 : 1;
        f.picture = picture::cubeStack({line});
        const int view = r.below(3);
        f.stem = L(u"从") + (view == 0 ? L(u"正面") : view == 1 ? L(u"上面") : L(u"左面")) + L(u"看图中的积木，能看到{}个正方形。");
        const int v = view == 0 ? front : view == 1 ? top : side;
        f.answer = num(v);
        f.wrong = {num(v + 1), num(v > 1 ? v - 1 : v + 2), num(view == 2 ? front : side)};
        f.hint = view == 0 ? L(u"从正面看，每一列看到一摞。") : view == 1 ? L(u"从上面看，每个位置都是一个正方形。") : L(u"从左面看，一排只看到最左边的一摞。");
        f.level = 3;
        break;
    }
    default:
        f.stem = L(u"站在一个长方体纸箱前面，从一个位置看，最多能看到它的{}个面。");
        f.answer = L(u"3");
        f.wrong = {L(u"2"), L(u"4"), L(u"6")};
        f.hint = L(u"站在纸箱斜前方稍高处，能看到前面、侧面和上面。");
        f.level = 3;
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// What can be seen from a place: nearer a window or higher up sees more; blind spots.
Fact viewRange(Random &r)
{
    static const Known known[] = {{u"站在窗前往外看，离窗户越近，看到窗外的范围越{}。", u"大", u"小|不变"},
                                  {u"站在窗前往外看，离窗户越远，看到窗外的范围越{}。", u"小", u"大|不变"},
                                  {u"站得越高，看到的范围越{}。", u"大", u"小|不变"},
                                  {u"汽车司机坐在驾驶室里看不到的区域叫做{}。", u"盲区", u"视线|范围"},
                                  {u"从眼睛出发、经过物体边缘的线叫做{}。", u"视线", u"盲区|射线"},
                                  {u"人走近一堵高墙，墙后面看不到的区域会变{}。", u"大", u"小|不变"},
                                  {u"从门缝往屋里看，离门缝越近，看到屋里的范围越{}。", u"大", u"小|不变"}};
    return knownFact(r, known, int(std::size(known)), QStringLiteral("画出经过窗口（或物体）边缘的视线，视线之间就是能看到的范围。"), 3);
}

Fact cubeViews(Random &r, const TopicContext &c)
{
    if (c.sectionAbout({u"观察的范围"}))
        return r.below(3) ? viewRange(r) : cubeViews(r, TopicContext{c.volume, QString(), c.unitName});
    const int rows = r.rnd(1, 3);
    const int cols = r.rnd(2, 4);
    const int tallest = c.volume >= 10 ? 3 : 2;
    QList<QList<int>> heights;
    for (int row = 0; row < rows; ++row) {
        QList<int> line;
        for (int col = 0; col < cols; ++col)
            line << (row == 0 ? r.rnd(1, tallest + 1) : r.rnd(0, heights[row - 1][col] + 1));
        heights << line;
    }
    int cubes = 0, top = 0, front = 0, left = 0, highest = 0;
    for (int col = 0; col < cols; ++col) {
        int most = 0;
        for (int row = 0; row < rows; ++row)
            most = qMax(most, heights[row][col]);
        front += most;
        highest = qMax(highest, most);
    }
    for (int row = 0; row < rows; ++row) {
        int most = 0;
        for (int col = 0; col < cols; ++col) {
            cubes += heights[row][col];
            top += heights[row][col] > 0;
            most = qMax(most, heights[row][col]);
        }
        left += most;
    }
    if (cubes < 3)
        return cubeViews(r, c);
    Fact f;
    f.picture = picture::cubeStack(heights);
    switch (r.below(6)) {
    case 0:
        f.stem = QStringLiteral("图中的立体图形是用{}个同样大的小正方体搭成的。");
        f.answer = num(cubes);
        f.wrong = {num(cubes + 1), num(cubes - 1), num(front)};
        f.hint = QStringLiteral("一列一列地数，别忘了后面一排被挡住的部分。");
        f.level = 3;
        break;
    case 1:
        f.stem = QStringLiteral("从正面看图中的立体图形，看到的图形由{}个正方形组成。");
        f.answer = num(front);
        f.wrong = {num(cubes), num(front + 1), num(top)};
        f.hint = QStringLiteral("从正面看，每一列只看到最高的那一摞。");
        f.level = 2;
        break;
    case 2:
        f.stem = QStringLiteral("从左面看图中的立体图形，看到的图形由{}个正方形组成。");
        f.answer = num(left);
        f.wrong = {num(front == left ? left + 1 : front), num(cubes), num(left + 2)};
        f.hint = QStringLiteral("从左面看，前后每一排只看到最高的那一摞。");
        f.level = 4;
        break;
    case 3:
        f.stem = QStringLiteral("从上面看图中的立体图形，看到的图形由{}个正方形组成。");
        f.answer = num(top);
        f.wrong = {num(cubes), num(top + 1), num(front)};
        f.hint = QStringLiteral("从上面看，每个有小正方体的位置都是一个正方形。");
        f.level = 3;
        break;
    case 4: {
        const int box = rows * cols * highest;
        if (box == cubes)
            return cubeViews(r, c);
        f.stem = QStringLiteral("至少再添{}个同样的小正方体，才能把图中的立体图形补成一个长方体。");
        f.answer = num(box - cubes);
        f.wrong = {num(box), num(box - cubes + 1), num(cubes)};
        f.hint = QStringLiteral("先想补成的长方体长、宽、高各有几个小正方体，再减去已有的。");
        f.level = 5;
        break;
    }
    default: {
        const bool same = front == left;
        f.stem = QStringLiteral("从正面看和从左面看图中的立体图形，看到的正方形个数{}。");
        f.answer = same ? QStringLiteral("相同") : QStringLiteral("不同");
        f.wrong = {same ? QStringLiteral("不同") : QStringLiteral("相同")};
        f.hint = QStringLiteral("分别数出从正面和从左面看到的正方形，再比一比。");
        f.level = 3;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    f.wrong.removeAll(QStringLiteral("0"));
    return f;
}

}

void addGeometryTopics(TopicTable &t)
{
    t.insert(QStringLiteral("cubeviews"), cubeViews);
    t.insert(QStringLiteral("views"), lowerViews);
    t.insert(QStringLiteral("motion"), motion);
    t.insert(QStringLiteral("solids"), solids);
    t.insert(QStringLiteral("plane"), plane);
    t.insert(QStringLiteral("angles"), angles);
    t.insert(QStringLiteral("triangles"), triangles);
    t.insert(QStringLiteral("perimeter"), perimeter);
    t.insert(QStringLiteral("area"), rectArea);
    t.insert(QStringLiteral("polyarea"), polygonArea);
    t.insert(QStringLiteral("circle"), circles);
    t.insert(QStringLiteral("cuboid"), cuboids);
    t.insert(QStringLiteral("cylinder"), cylinders);
    t.insert(QStringLiteral("position"), position);
    t.insert(QStringLiteral("directions"), directions);
}

}
