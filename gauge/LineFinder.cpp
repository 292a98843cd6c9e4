#include "gauge/LineFinder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "gauge/Angles.h"

// The line is followed row by row: each row is a short profile across the expected line, and
// the centroid of that profile's colour changes is where the line (or the edge) crosses it.
// Unit steps along a linearly interpolated profile keep that centroid exact, so anti-aliased
// lines give their centre to a small fraction of a pixel; the rows' centres then give the
// direction by a least-squares fit.
namespace {

// Samples on either side of the row's centre: room for a 5-pixel line and its anti-aliasing
// a pixel or two off the centre, with flat background at both ends.
const int kHalfRow = 7;
const int kRowSamples = 2 * kHalfRow + 1;
// The least sum of colour changes across a row (over the three channels) that counts as a line.
const long long kMinStrength = 60;
// At most a tenth of a row's colour changes may lie in its two outer samples on each side:
// a line has flat background there, noise and busy pictures do not.
const long long kEndShareDivisor = 10;
// Rows near the cursor that centre the row on the line before the whole reach is followed;
// the rows taken there, over the whole reach, and for the final fit square to the line.
const int kNearRows = 24;
const int kNearStep = 2;
const int kReachStep = 3;
const int kFinalStep = 2;
// Rows that may fail in a row (crossings, covered pixels) without ending the line.
const int kMaxGap = 6;
// A row whose centre lies farther than this from the fitted line is not on it.
const double kMaxRowMiss = 1.0;
// What a line must show to be taken: its length, the share of its rows that fit, how closely
// they fit, and how near the cursor it runs.
const int kMinLength = 64;
const double kMinRowShare = 0.75;
const double kMaxRms = 0.4;
const double kMarginDegrees = 1.0;

// Colours in fixed point: 8 bits of each weight, so a channel is at most 255 << 16.
class CSampler {
public:
    explicit CSampler(const PixelView& view) : m_view(view) {}

    // Bilinear colour at (x, y); false where a pixel it needs is outside or masked.
    bool At(double x, double y, int rgb[3]) const
    {
        if (x < 0.0 || y < 0.0)
            return false;
        const int x0 = (int)x, y0 = (int)y;
        if (x0 + 1 >= m_view.nWidth || y0 + 1 >= m_view.nHeight)
            return false;
        const int w = m_view.nWidth;
        const int i = y0 * w + x0;
        if (m_view.pMasked != nullptr
            && (m_view.pMasked[i] | m_view.pMasked[i + 1] | m_view.pMasked[i + w] | m_view.pMasked[i + w + 1]) != 0)
            return false;
        const int fx = (int)((x - x0) * 256.0), fy = (int)((y - y0) * 256.0);
        const DWORD p00 = m_view.pPixels[i], p01 = m_view.pPixels[i + 1];
        const DWORD p10 = m_view.pPixels[i + w], p11 = m_view.pPixels[i + w + 1];
        for (int c = 0; c < 3; c++) {
            const int nShift = 16 - 8 * c;
            const int nTop = (int)((p00 >> nShift) & 0xFF) * (256 - fx) + (int)((p01 >> nShift) & 0xFF) * fx;
            const int nBottom = (int)((p10 >> nShift) & 0xFF) * (256 - fx) + (int)((p11 >> nShift) & 0xFF) * fx;
            rgb[c] = nTop * (256 - fy) + nBottom * fy;
        }
        return true;
    }

private:
    const PixelView& m_view;
};

// Rows are taken along u from the cursor; n points to the side of positive offsets.
struct Frame {
    double x, y;
    double ux, uy;
    double nx, ny;
};

Frame FrameAt(const LineSearch& s, double dDirection)
{
    const double r = DegreesToRadians(dDirection);
    return { s.dCursorX, s.dCursorY, std::cos(r), std::sin(r), -std::sin(r), std::cos(r) };
}

// The line in a frame: offset a + b·t at t along u.
struct Model {
    double a;
    double b;
};

struct RowCentre {
    int t;
    double s;
};

// The crossing of row t, whose samples centre on offset sCentre; false when the row shows no
// line there.
bool MeasureRow(const CSampler& sampler, const Frame& f, int t, double sCentre, double& s)
{
    int rgb[kRowSamples][3];
    for (int k = 0; k < kRowSamples; k++) {
        const double o = sCentre + (k - kHalfRow);
        if (!sampler.At(f.x + t * f.ux + o * f.nx, f.y + t * f.uy + o * f.ny, rgb[k]))
            return false;
    }
    // Sums in 1/65536 of a colour level; the moment about the row's start, in half samples.
    long long g[kRowSamples - 1];
    long long nSum = 0, nMoment = 0;
    for (int k = 0; k + 1 < kRowSamples; k++) {
        g[k] = std::abs(rgb[k + 1][0] - rgb[k][0]) + std::abs(rgb[k + 1][1] - rgb[k][1])
            + std::abs(rgb[k + 1][2] - rgb[k][2]);
        nSum += g[k];
        nMoment += g[k] * (2 * k + 1);
    }
    const int n = kRowSamples - 1;
    const long long nEnds = g[0] + g[1] + g[n - 2] + g[n - 1];
    if (nSum < kMinStrength * 65536 || nEnds * kEndShareDivisor > nSum)
        return false;
    s = sCentre - kHalfRow + 0.5 * (double)nMoment / (double)nSum;
    return true;
}

struct Fit {
    Model model;
    double dRms;
    int nFrom; // the rows the line was seen on
    int nTo;
    int nRows;
};

bool FitLine(const std::vector<RowCentre>& rows, Fit& fit)
{
    if (rows.size() < 3)
        return false;
    double st = 0, ss = 0;
    for (const RowCentre& r : rows) {
        st += r.t;
        ss += r.s;
    }
    const double n = (double)rows.size(), tMean = st / n, sMean = ss / n;
    double stt = 0, sts = 0;
    for (const RowCentre& r : rows) {
        stt += (r.t - tMean) * (r.t - tMean);
        sts += (r.t - tMean) * (r.s - sMean);
    }
    if (stt <= 0)
        return false;
    fit.model.b = sts / stt;
    fit.model.a = sMean - fit.model.b * tMean;
    double sRes = 0;
    for (const RowCentre& r : rows) {
        const double d = r.s - (fit.model.a + fit.model.b * r.t);
        sRes += d * d;
    }
    fit.dRms = std::sqrt(sRes / n);
    fit.nFrom = rows.front().t;
    fit.nTo = rows.back().t;
    fit.nRows = (int)rows.size();
    return true;
}

// The rows that run on without a longer gap from the row nearest the cursor out to both sides,
// of rows taken nStep apart.
std::vector<RowCentre> AroundCursor(const std::vector<RowCentre>& rows, int nStep)
{
    const int nJump = kMaxGap + nStep;
    size_t iNear = rows.size();
    for (size_t i = 0; i < rows.size(); i++)
        if (iNear == rows.size() || std::abs(rows[i].t) < std::abs(rows[iNear].t))
            iNear = i;
    if (iNear == rows.size() || std::abs(rows[iNear].t) > nJump - 1)
        return {};
    size_t iFrom = iNear, iTo = iNear;
    while (iTo + 1 < rows.size() && rows[iTo + 1].t - rows[iTo].t <= nJump)
        iTo++;
    while (iFrom > 0 && rows[iFrom].t - rows[iFrom - 1].t <= nJump)
        iFrom--;
    return std::vector<RowCentre>(rows.begin() + iFrom, rows.begin() + iTo + 1);
}

std::vector<RowCentre> DropMisses(const std::vector<RowCentre>& rows, const Model& m)
{
    std::vector<RowCentre> kept;
    for (const RowCentre& r : rows)
        if (std::fabs(r.s - (m.a + m.b * r.t)) <= kMaxRowMiss)
            kept.push_back(r);
    return kept;
}

// Measures every nStep-th row from nFrom to nTo around the model and fits the line to those
// that show it.
bool FollowLine(const CSampler& sampler, const Frame& f, const Model& guess, int nFrom, int nTo, int nStep, Fit& fit)
{
    std::vector<RowCentre> rows;
    for (int t = nFrom - (nFrom % nStep); t <= nTo; t += nStep) {
        if (t < nFrom)
            continue;
        double s;
        if (MeasureRow(sampler, f, t, guess.a + guess.b * t, s))
            rows.push_back({ t, s });
    }
    if (!FitLine(rows, fit))
        return false;
    rows = AroundCursor(DropMisses(rows, fit.model), nStep);
    return FitLine(rows, fit) && FitLine(AroundCursor(DropMisses(rows, fit.model), nStep), fit);
}

} // namespace

double SnapTolerance(double d)
{
    return std::atan(1.0 / std::max(d, 1.0)) * 180.0 / kPi + kMarginDegrees;
}

RECT LineSearchArea(const LineSearch& search)
{
    // Rows reach sideways by their half, the recentring and a pixel for the interpolation.
    const double dSide = kHalfRow + kLineNearCursor + 2.0;
    const double dBack = std::min((double)kLineReach, std::floor(search.dBackLimit));
    const Frame f = FrameAt(search, search.dDirection);
    RECT rc = { LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN };
    for (double t : { -dBack, (double)kLineReach })
        for (double s : { -dSide, dSide }) {
            const double x = f.x + t * f.ux + s * f.nx, y = f.y + t * f.uy + s * f.ny;
            rc.left = std::min(rc.left, (LONG)std::floor(x) - 1);
            rc.top = std::min(rc.top, (LONG)std::floor(y) - 1);
            rc.right = std::max(rc.right, (LONG)std::ceil(x) + 2);
            rc.bottom = std::max(rc.bottom, (LONG)std::ceil(y) + 2);
        }
    return rc;
}

FoundLine FindLine(const PixelView& view, const LineSearch& search)
{
    const FoundLine none = { false, search.dDirection, 0.0, 0.0, 0.0 };
    const CSampler sampler(view);
    const int nBack = -std::min(kLineReach, (int)std::floor(search.dBackLimit));
    Frame f = FrameAt(search, search.dDirection);
    Fit fit = {};
    Model m = { 0.0, 0.0 };
    // Near the cursor first, twice, so that the rows centre on the line before they reach out.
    for (int nPass = 0; nPass < 2; nPass++) {
        if (!FollowLine(sampler, f, m, std::max(nBack, -kNearRows), kNearRows, kNearStep, fit))
            return none;
        m = fit.model;
    }
    if (!FollowLine(sampler, f, m, nBack, kLineReach, kReachStep, fit))
        return none;
    // Then once more with the rows square to the line found.
    double dDirection = search.dDirection + std::atan(fit.model.b) * 180.0 / kPi;
    f = FrameAt(search, dDirection);
    m = { fit.model.a / std::sqrt(1.0 + fit.model.b * fit.model.b), 0.0 };
    if (!FollowLine(sampler, f, m, nBack, kLineReach, kFinalStep, fit))
        return none;
    dDirection += std::atan(fit.model.b) * 180.0 / kPi;
    const int nLength = fit.nTo - fit.nFrom;
    const bool bLine = nLength >= kMinLength && fit.nRows >= kMinRowShare * (nLength / kFinalStep + 1) && fit.dRms <= kMaxRms
        && std::fabs(fit.model.a) <= kLineNearCursor && std::fabs(dDirection - search.dDirection) <= search.dTolerance;
    if (!bLine)
        return none;
    return { true, dDirection, fit.model.a, (double)fit.nFrom, (double)fit.nTo };
}
