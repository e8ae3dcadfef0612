/*
 * Holds the three help pages as rich text and puts a complete document together on request. The
 * pages are fragments: kHead opens the html and body elements and carries the styles, and
 * aboutDocument adds the closing tags, so a page must not bring its own.
 */
#include "shell/aboutdocs.h"

namespace shell {
namespace {

// Shared look of the three pages; Qt's rich text takes this subset of CSS.
const char* const kHead = R"(<html><head><style>
h1 { font-size: 26px; color: #1d3557; margin-bottom: 2px; }
h2 { font-size: 17px; color: #1d3557; margin-top: 12px; margin-bottom: 4px; }
p { font-size: 14px; line-height: 150%; margin-top: 0px; margin-bottom: 6px; }
.sub { font-size: 13px; color: #8a6a10; margin-bottom: 14px; }
td { font-size: 14px; padding: 3px 10px; }
th { font-size: 14px; padding: 4px 10px; background: #e9eef5; color: #1d3557; }
</style></head><body>)";

// The text runs to the first closing parenthesis followed directly by a straight double quote, so
// that pair must not occur inside a page. The full-width brackets and curly quotes used here do
// not end it.
const char* const kDoc1 = R"(
<h1>Quilora 简介</h1>
<p class="sub">线性代数自测系统　·　制作：Varnholt</p>
<hr/>
<h2>一、程序做什么</h2>
<p>Quilora 是一个供学生检测自己线性代数学习情况的桌面程序。它按教材的五章各配一套章节测试题，另有一套综合测试题；每套题都当场出题、计时、评分，并逐题给出详细解答和成绩分析。</p>
<table cellspacing="0" border="1" style="border-color:#c5ccd6; border-collapse:collapse;" width="100%">
<tr><th align="left">测试</th><th align="left">考查内容</th></tr>
<tr><td>第一章测试题</td><td>行列式的定义、性质与计算，克拉默法则</td></tr>
<tr><td>第二章测试题</td><td>矩阵的运算、逆矩阵、分块矩阵</td></tr>
<tr><td>第三章测试题</td><td>初等变换、矩阵的秩、线性方程组的解</td></tr>
<tr><td>第四章测试题</td><td>向量组的线性相关性、极大无关组、基与坐标</td></tr>
<tr><td>第五章测试题</td><td>正交矩阵、特征值与特征向量、相似对角化、二次型</td></tr>
<tr><td>综合测试题</td><td>从 46 道题的题库中按 15 个题组各抽一题</td></tr>
</table>
<h2>二、题目从哪里来</h2>
<p>每道题的数据都由程序随机生成，答案用精确的分数运算算出，不经过近似，并且避开退化的情形，保证每道题都有确定而正确的答案。每次生成的试卷都不相同，同一类题目可以反复练习。</p>
<h2>三、怎样开始</h2>
<p>在开始窗口中点击六个按钮之一，即打开相应的测试窗口；按钮上写着测试的名称，鼠标停在按钮上时也会显示。各个测试窗口彼此独立，可以同时打开几套题。已经打开的测试再点一次按钮，只会把它重新显示出来，试卷、答案和计时都保持原样。</p>
<p>点击开始窗口左下角的“Varnholt简介”，即打开本说明。</p>
<h2>四、阅读本说明</h2>
<p>拖动右侧的滚动条可以上下翻阅。在页面或页面之间的灰色区域点击一下，之后转动鼠标滚轮，每转一格翻动一段。</p>
)";

// The figures have to add up when a row changes. Chapters one and two: 15 + 25 + 45 + 15 = 100
// points in 5 + 5 + 5 + 3 = 18 questions. Chapters three to five: 15 + 25 + 45 + 10 + 5 = 100,
// again in 18. The comprehensive test: 5 * 4 + 5 * 6 + 5 * 10 = 100, its 15 questions matching the
// 15 groups on page one.
const char* const kDoc2 = R"(
<h1>一份试卷是怎样进行的</h1>
<p class="sub">生成　·　作答　·　提交</p>
<hr/>
<h2>一、生成试题</h2>
<p>打开测试窗口后，按“生成试题”：程序抽取新的数据写入试卷，同时开始计时，显示已经用去的时间（时:分:秒）。测试没有时间限制。</p>
<h2>二、试卷的结构</h2>
<p>每套章节测试题有 18 道题，满分 100 分：</p>
<table cellspacing="0" border="1" style="border-color:#c5ccd6; border-collapse:collapse;" width="100%">
<tr><th align="left">题型</th><th align="left">题数与分值</th></tr>
<tr><td>一、判断题</td><td>5 小题，每小题 3 分，共 15 分；用“0”表示错，“1”表示对</td></tr>
<tr><td>二、填空题</td><td>5 小题，每小题 5 分，共 25 分</td></tr>
<tr><td>三、计算题</td><td>5 小题，每小题 9 分，共 45 分</td></tr>
<tr><td>四、几何题</td><td>第一、二章 3 小题，共 15 分；第三至五章 2 小题，共 10 分</td></tr>
<tr><td>五、证明题</td><td>第三至五章 1 小题，5 分</td></tr>
</table>
<p style="margin-top:8px;">综合测试题共 15 道题：判断题 5 道，每道 4 分；填空题 5 道，每道 6 分；计算题 5 道，每道 10 分；合计 100 分。</p>
<h2>三、填写答案</h2>
<p>在答题框中输入答案，按回车键跳到下一个答题框。整数直接写出；分数写成“分子/分母”的最简形式，如 -3/4；小数按题中说明的精度填写。答案前后的空格不影响评判，空着的答题框不得分。</p>
<p>证明题在“证明题操作区”中作答：把打乱了顺序的证明步骤按正确的次序逐一选出，所选步骤的编号用逗号连起来填回答题框，如 3,1,4,2；也可以直接输入这串编号。</p>
<h2>四、提交</h2>
<p>答完后按“提　交”。程序问“提交后就不能再修改了，确定提交吗？”：选“是”，停止计时并评分；选“否”，继续作答，答案和计时保持不变。每份试卷只评一次分。</p>
)";

// Button and window captions are quoted as plain text, with nothing here tying them to the
// windows, so a renamed caption has to be changed in this page by hand.
const char* const kDoc3 = R"(
<h1>成绩与分析报告</h1>
<p class="sub">评分　·　解答　·　分析</p>
<hr/>
<h2>一、评分</h2>
<p>提交后，每个答题框都会变色：绿色表示这一题得分，红色表示没有得分。总分显示在试卷上。有些填空题和计算题允许部分得分：答对其中的一部分，就得到相应的分数。</p>
<h2>二、查看解答</h2>
<p>评分之后，每道题旁边的解答按钮变为可用。点击它打开这道题的详细解答：解答窗口用本份试卷的同一组数据重新推导一遍，写出每一步的计算和结果，可以和自己的做法逐步对照。</p>
<h2>三、成绩分析报告</h2>
<p>按“试卷分析”打开“成绩分析报告”（综合测试题为“综合测试题成绩分析报告”）。报告把各题的得分归到它所考查的知识点上，算出每个知识点的得分率，并给出相应的评语：哪些内容已经掌握，哪些还需要复习。报告总是针对这一测试最近一次提交的试卷。</p>
<h2>四、学习建议</h2>
<p>先按章节逐章测试，对照解答弄清每一道错题，再重新生成试题巩固；五章都比较熟练之后，用综合测试题检查整体的掌握情况。分析报告中得分率偏低的知识点，是下一轮复习的重点。</p>
<h2>五、关于</h2>
<p>Quilora 由 Varnholt 设计和制作，所有题目、答案与解答都由程序自行计算得出。欢迎提出意见和建议，祝学习顺利！</p>
<p align="right" class="sub" style="margin-top:18px;">—— Varnholt</p>
)";

}  // namespace

// Pages count from 1: aboutDocument(2) gives kHead, kDoc2 and the closing tags, while 0 or 4 gives
// an empty string instead of a page without content. The literals are decoded as UTF-8, so their
// bytes must be compiled as such.
QString aboutDocument(int n) {
  const char* body = n == 1 ? kDoc1 : n == 2 ? kDoc2 : n == 3 ? kDoc3 : nullptr;
  if (!body) return QString();
  return QString::fromUtf8(kHead) + QString::fromUtf8(body) + QStringLiteral("</body></html>");
}

}  // namespace shell
