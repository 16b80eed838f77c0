/*
 * Builds and checks the matrices of one wavelet step and solves with them. A and Q come from
 * files, P is computed here by knot insertion, and P and Q side by side form the square system
 * whose factorization is kept. lees gets A through lees_analyse, reads Q and hands both to uit,
 * which returns an object only when the sizes, the invertibility and the products A P and A Q are
 * right. After that, ontbind solves for the coarse and detail parts and bouw multiplies them back.
 */
#include "wavelet/Tweeschaal.h"

#include <algorithm>
#include <cmath>

#include "wavelet/MatrixBestand.h"
#include "wavelet/Wavelet.h"

namespace {

// Knots 0 (orde times), 1/S, ..., 1 (orde times).
std::vector<double> eindknopen(int orde, int segmenten)
{
    // Order 3 with 4 segments gives 0 0 0 0.25 0.5 0.75 1 1 1, that is segmenten + 2 * orde - 1
    // knots.
    std::vector<double> t(static_cast<std::size_t>(orde), 0.0);
    for (int i = 1; i < segmenten; ++i)
        t.push_back(static_cast<double>(i) / segmenten);
    t.insert(t.end(), static_cast<std::size_t>(orde), 1.0);
    return t;
}

// |(M N - E)(i, j)| against the sum of the terms' sizes: small when M N = E
// to within the files' ten digits (and the numbers below 1e-14 they write
// as 0; the entries of P and Q are at most 1).
template <class M, class N>
bool product_is(int rijen, int midden, int kolommen, M m, N n, bool eenheid)
{
    for (int i = 0; i < rijen; ++i)
        for (int j = 0; j < kolommen; ++j) {
            // On the diagonal of an identity the 1 is subtracted in advance and counted in the
            // size, so som ends as the plain error.
            double som = eenheid && i == j ? -1.0 : 0.0, grootte = eenheid && i == j ? 1.0 : 0.0;
            for (int c = 0; c < midden; ++c) {
                som += m(i, c) * n(c, j);
                grootte += std::fabs(m(i, c) * n(c, j));
            }
            // The margin grows with the terms: a size of 2 allows 2.01e-8, and 1e-10 remains where
            // the terms are zero or tiny. The negated <= refuses NaN.
            if (!(std::fabs(som) <= 1e-8 * grootte + 1e-10))
                return false;
        }
    return true;
}

// "q.<level>.<order>" beside "a.<level>.<order>".
std::string waveletbestandsnaam(const std::string& analysenaam) { return "q" + analysenaam.substr(1); }

}  // namespace

std::vector<double> Tweeschaal::verfijning(int orde, int segmenten)
{
    const int k = orde, grof = segmenten / 2 + k - 1;
    std::vector<double> t = eindknopen(k, segmenten / 2);
    // Row i: control point i as a combination of the coarse B-splines.
    std::vector<std::vector<double>> rijen(static_cast<std::size_t>(grof),
                                           std::vector<double>(static_cast<std::size_t>(grof)));
    for (int r = 0; r < grof; ++r)
        rijen[static_cast<std::size_t>(r)][static_cast<std::size_t>(r)] = 1.0;
    for (int m = 0; m < segmenten / 2; ++m) {
        // Only the odd multiples of 1/S are absent from the coarse knots: for S = 4 these are 1/4
        // and 3/4.
        const double u = static_cast<double>(2 * m + 1) / segmenten;
        // Boehm: u in span l; k - 1 points are cut from their neighbours, in ratios of [0, 1].
        const int l = static_cast<int>(std::upper_bound(t.begin(), t.end(), u) - t.begin()) - 1;
        std::vector<std::vector<double>> nieuw;
        for (int i = 0; i <= static_cast<int>(rijen.size()); ++i) {
            // Rows up to l - k + 1 stay, rows past l move down by one, and the k - 1 between them
            // are blended, so each insertion adds one row. For order 2 and S = 2, l is 1: new rows
            // 0 and 2 copy old rows 0 and 1.
            if (i <= l - k + 1 || i > l) {
                nieuw.push_back(rijen[static_cast<std::size_t>(i <= l - k + 1 ? i : i - 1)]);
                continue;
            }
            // In that case a = (0.5 - 0) / (1 - 0) = 0.5 for row 1, which makes P the rows (1, 0),
            // (0.5, 0.5), (0, 1).
            const double a = (u - t[static_cast<std::size_t>(i)]) /
                             (t[static_cast<std::size_t>(i + k - 1)] - t[static_cast<std::size_t>(i)]);
            std::vector<double> rij(static_cast<std::size_t>(grof));
            for (std::size_t c = 0; c < rij.size(); ++c)
                rij[c] =
                    (1 - a) * rijen[static_cast<std::size_t>(i) - 1][c] + a * rijen[static_cast<std::size_t>(i)][c];
            nieuw.push_back(std::move(rij));
        }
        rijen = std::move(nieuw);
        // The next round takes its span and ratios from the refined knots, so t must grow together
        // with rijen.
        t.insert(t.begin() + l + 1, u);
    }
    std::vector<double> p;
    for (const auto& rij : rijen)
        p.insert(p.end(), rij.begin(), rij.end());
    return p;
}

Tweeschaal::Tweeschaal(int orde, int segmenten, std::vector<double> a, std::vector<double> q, LuOntbinding pq)
    : orde_(orde),
      segmenten_(segmenten),
      a_(std::move(a)),
      p_(verfijning(orde, segmenten)),
      q_(std::move(q)),
      pq_(std::move(pq))
{}

std::optional<Tweeschaal> Tweeschaal::uit(int orde, int segmenten, std::vector<double> a, std::vector<double> q_rijen)
{
    if (orde < 1 || segmenten < 2 || segmenten % 2 != 0)
        return std::nullopt;
    const int n = segmenten + orde - 1, g = segmenten / 2 + orde - 1;
    // For order 4 and 8 segments n = 11 and g = 7, so A has 77 numbers and Q 44.
    if (a.size() != static_cast<std::size_t>(g * n) || q_rijen.size() != static_cast<std::size_t>((n - g) * n))
        return std::nullopt;
    const std::vector<double> p = verfijning(orde, segmenten);
    std::vector<double> pq(static_cast<std::size_t>(n * n));
    for (int c = 0; c < n; ++c) {
        // The coarse columns come first and the wavelets after them; ontbind relies on this order
        // when it cuts the solution in two. Q arrives with one row a wavelet and is transposed
        // here.
        for (int r = 0; r < g; ++r)
            pq[static_cast<std::size_t>(c * n + r)] = p[static_cast<std::size_t>(c * g + r)];
        for (int j = 0; j < n - g; ++j)
            pq[static_cast<std::size_t>(c * n + g + j)] = q_rijen[static_cast<std::size_t>(j * n + c)];
    }
    auto lu = LuOntbinding::van(std::move(pq), n);
    if (!lu)
        return std::nullopt;
    Tweeschaal s(orde, segmenten, std::move(a), std::move(q_rijen), std::move(*lu));
    if (!s.past())
        return std::nullopt;
    return s;
}

Matrixlezing Tweeschaal::lees_analyse(const std::filesystem::path& waveletmap, int orde, int segmenten)
{
    const auto naam = Wavelet::bestandsnaam(orde, segmenten);
    if (!naam || orde < 1 || segmenten < 2)
        return {std::nullopt, "geen wavelettransformatie van " + std::to_string(segmenten) + " segmenten van orde " +
                                  std::to_string(orde)};
    const int n = segmenten + orde - 1, g = segmenten / 2 + orde - 1;
    Matrixlezing a = lees_matrixbestand(waveletmap / *naam, g, n);
    if (!a.getallen)
        return a;
    const std::vector<double> p = verfijning(orde, segmenten);
    const std::vector<double>& m = *a.getallen;
    auto ma = [&m, n](int r, int c) { return m[static_cast<std::size_t>(r * n + c)]; };
    auto mp = [&p, g](int c, int r) { return p[static_cast<std::size_t>(c * g + r)]; };
    // Tested here without Q, so that a file with the right count but the wrong numbers is reported
    // by name.
    if (!product_is(g, n, g, ma, mp, true))
        return {std::nullopt, "het coëfficiëntenbestand " + (waveletmap / *naam).string() +
                                  " is geen analysematrix van orde " + std::to_string(orde) + " voor " +
                                  std::to_string(segmenten) +
                                  " segmenten: A maal de verfijningsmatrix P is "
                                  "niet de eenheidsmatrix"};
    return a;
}

std::optional<Tweeschaal> Tweeschaal::lees(const std::filesystem::path& waveletmap, int orde, int segmenten)
{
    Matrixlezing a = lees_analyse(waveletmap, orde, segmenten);
    if (!a.getallen)
        return std::nullopt;
    const int n = segmenten + orde - 1, g = segmenten / 2 + orde - 1;
    const auto naam = Wavelet::bestandsnaam(orde, segmenten);
    // naam holds a value here, because lees_analyse refuses a step without a file name.
    Matrixlezing q = lees_matrixbestand(waveletmap / waveletbestandsnaam(*naam), n - g, n);
    if (!q.getallen)
        return std::nullopt;
    return uit(orde, segmenten, std::move(*a.getallen), std::move(*q.getallen));
}

bool Tweeschaal::past() const
{
    auto a = [this](int r, int c) { return this->a(r, c); };
    auto p = [this](int c, int r) { return this->p(c, r); };
    auto q = [this](int c, int j) { return this->q(c, j); };
    // Together these mean that A applied to P c + Q d gives c, so the coarse part ontbind solves
    // for agrees with A times the fine polygon, within the margin.
    return product_is(grof(), fijn(), grof(), a, p, true) && product_is(grof(), fijn(), aantal_details(), a, q, false);
}

Tweeschaal::Ontbonden Tweeschaal::ontbind(const std::vector<Homogeen>& fijn) const
{
    const std::vector<Homogeen> x = pq_.los_op(fijn);
    return {{x.begin(), x.begin() + grof()}, {x.begin() + grof(), x.end()}};
}

// Expects grof() coarse values and aantal_details() details; zet_details_terug compares the
// lengths before it calls this.
std::vector<Homogeen> Tweeschaal::bouw(const std::vector<Homogeen>& grof, const std::vector<Homogeen>& details) const
{
    std::vector<Homogeen> uit(static_cast<std::size_t>(fijn()));
    for (int c = 0; c < fijn(); ++c) {
        Homogeen s;
        for (int r = 0; r < this->grof(); ++r)
            s += p(c, r) * grof[static_cast<std::size_t>(r)];
        for (int j = 0; j < aantal_details(); ++j)
            s += q(c, j) * details[static_cast<std::size_t>(j)];
        uit[static_cast<std::size_t>(c)] = s;
    }
    return uit;
}
