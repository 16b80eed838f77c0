#include "tools/KleinsteDrager.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

struct Run {
    int begin = -1, einde = -1;  // first and last fine point
    std::vector<long double> waarden;
};

// The rows of c that have a nonzero entry in one of the columns s ... e.
std::vector<int> geraakte_rijen(const LMatrix& c, int s, int e)
{
    std::vector<int> rijen;
    for (int r = 0; r < static_cast<int>(c.size()); ++r)
        for (int k = s; k <= e; ++k)
            if (c[r][k] != 0.0L) {
                rijen.push_back(r);
                break;
            }
    return rijen;
}

// Solves m x = b by elimination with partial pivoting; nothing when m is
// singular. The systems of the boundary wavelets of high orders are badly
// conditioned (their entries span twenty and more decades), so only a pivot
// lost against the largest entry of m counts as zero; the generator checks
// the result (A Q = 0 and [P Q] well conditioned) as a whole.
std::optional<std::vector<long double>> los_op(LMatrix m, std::vector<long double> b)
{
    const int n = static_cast<int>(b.size());
    long double grootste = 0.0L;
    for (const auto& rij : m)
        for (const long double x : rij)
            grootste = std::fmax(grootste, std::fabs(x));
    for (int j = 0; j < n; ++j) {
        int p = j;
        for (int i = j + 1; i < n; ++i)
            if (std::fabs(m[i][j]) > std::fabs(m[p][j]))
                p = i;
        if (!(std::fabs(m[p][j]) > 1e-30L * grootste))
            return std::nullopt;
        std::swap(m[j], m[p]);
        std::swap(b[j], b[p]);
        for (int i = j + 1; i < n; ++i) {
            const long double f = m[i][j] / m[j][j];
            for (int k = j; k < n; ++k)
                m[i][k] -= f * m[j][k];
            b[i] -= f * b[j];
        }
    }
    std::vector<long double> x(n);
    for (int i = n - 1; i >= 0; --i) {
        long double s = b[i];
        for (int k = i + 1; k < n; ++k)
            s -= m[i][k] * x[k];
        x[i] = s / m[i][i];
    }
    return x;
}

// The q on the run s ... e with q(e) = 1 and c q = 0, when the run meets one
// row fewer than its length and that system has a unique solution.
std::optional<Run> run_op(const LMatrix& c, int s, int e)
{
    const std::vector<int> rijen = geraakte_rijen(c, s, e);
    const int n = e - s;
    if (static_cast<int>(rijen.size()) != n)
        return std::nullopt;
    Run run{s, e, {}};
    if (n > 0) {
        LMatrix m = nulmatrix(n, n);
        std::vector<long double> b(n);
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < n; ++k)
                m[i][k] = c[rijen[i]][s + k];
            b[i] = -c[rijen[i]][e];
        }
        const auto x = los_op(m, b);
        if (!x)
            return std::nullopt;
        run.waarden = *x;
    }
    run.waarden.push_back(1.0L);
    return run;
}

// The shortest run that starts after vorige.begin and ends after vorige.einde,
// the earliest end first. As the start moves left the run meets at most one
// row more per point, so the first start whose run is long enough gives the
// run of that end.
Run volgende_run(const LMatrix& c, const Run& vorige)
{
    const int punten = static_cast<int>(c[0].size());
    for (int e = vorige.einde + 1; e < punten; ++e)
        for (int s = e; s > vorige.begin; --s) {
            const int rijen = static_cast<int>(geraakte_rijen(c, s, e).size());
            if (e - s + 1 <= rijen)
                continue;
            if (auto run = run_op(c, s, e))
                return *run;
            break;
        }
    throw std::runtime_error("geen wavelet met een kleinste drager te vinden");
}

void schaal(Run& run)
{
    long double grootste = 0.0L;
    for (const long double x : run.waarden)
        grootste = std::fmax(grootste, std::fabs(x));
    const long double f = (run.waarden.front() < 0 ? -1.0L : 1.0L) / grootste;
    for (long double& x : run.waarden)
        x *= f;
}

}  // namespace

LMatrix kleinste_dragers(const LMatrix& c, int aantal)
{
    const int punten = static_cast<int>(c[0].size());
    const int links = aantal - aantal / 2;
    LMatrix q = nulmatrix(punten, aantal);
    Run vorige;
    for (int j = 0; j < links; ++j) {
        Run run = volgende_run(c, vorige);
        schaal(run);
        for (int i = run.begin; i <= run.einde; ++i) {
            const long double x = run.waarden[i - run.begin];
            q[i][j] = x;
            if (j < aantal / 2)
                q[punten - 1 - i][aantal - 1 - j] = x;
        }
        vorige = std::move(run);
    }
    return q;
}
