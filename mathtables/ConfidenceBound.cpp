#include "mathtables/ConfidenceBound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace jxmath {
namespace {

constexpr double kConfidence = 0.95;
// The 95th percentile of the standard normal distribution.
constexpr double kZ95 = 1.6448536269514722;
constexpr double kInvSqrt2 = 0.70710678118654752440;
constexpr double kInvSqrt2Pi = 0.39894228040143267794;

double NormalCdf(double x) {
    return 0.5 * std::erfc(-x * kInvSqrt2);
}
double NormalDensity(double x) {
    return kInvSqrt2Pi * std::exp(-0.5 * x * x);
}

// With s = sqrt(V / nu), V chi-square with nu degrees of freedom, and s = exp(w), the density of w
// is proportional to exp(nu * (w - (exp(2w) - 1) / 2)), which peaks at w = 0 with value 1. The
// integrals below are divided by the integral of this weight, so its normalising constant (a
// gamma function that loses digits for large nu) never enters.
double LogWeight(int32_t nu, double w) {
    return nu * (w - 0.5 * std::expm1(2 * w));
}

// Where the weight has fallen below exp(-kCut) on either side of its peak.
constexpr double kCut = 60;
constexpr int kMaxPanels = 400;

double WeightEdge(int32_t nu, double outer) {
    double inner = 0;
    for (int k = 0; k < 200; ++k) {
        double mid = 0.5 * (inner + outer);
        (LogWeight(nu, mid) > -kCut ? inner : outer) = mid;
    }
    return outer;
}

struct Sums {
    double weight = 0;
    double probability = 0;
    double density = 0;
};

Sums operator+(const Sums& a, const Sums& b) {
    return {a.weight + b.weight, a.probability + b.probability, a.density + b.density};
}

// Gauss-Kronrod 7/15 nodes and weights on [-1, 1].
constexpr std::array<double, 8> kNodes = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0};
constexpr std::array<double, 8> kKronrod = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
// Gauss weights of the nodes 1, 3, 5 and 7.
constexpr std::array<double, 4> kGauss = {
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

class Integrand {
public:
    Integrand(double t, int32_t nu, double delta) : t_(t), nu_(nu), delta_(delta) {}

    Sums At(double w) const {
        double weight = std::exp(LogWeight(nu_, w));
        double x = t_ * std::exp(w) - delta_;
        return {weight, weight * NormalCdf(x), weight * NormalDensity(x)};
    }

    struct Panel {
        double a, b;
        Sums value;
        double error;
    };

    Panel Rule(double a, double b) const {
        double centre = 0.5 * (a + b);
        double half = 0.5 * (b - a);
        Sums kronrod;
        Sums gauss;
        for (size_t k = 0; k < kNodes.size(); ++k) {
            Sums f =
                kNodes[k] == 0 ? At(centre) : At(centre - half * kNodes[k]) + At(centre + half * kNodes[k]);
            kronrod = kronrod + Scaled(f, kKronrod[k]);
            if (k % 2 == 1) gauss = gauss + Scaled(f, kGauss[k / 2]);
        }
        kronrod = Scaled(kronrod, half);
        gauss = Scaled(gauss, half);
        double error =
            std::abs(kronrod.probability - gauss.probability) + std::abs(kronrod.weight - gauss.weight);
        return {a, b, kronrod, error};
    }

    // Globally adaptive Gauss-Kronrod over [a, b]: the panel with the largest error estimate is
    // halved until the estimates add up to less than the tolerance.
    Sums Integrate(double a, double b, double tolerance) const {
        std::vector<Panel> panels{Rule(a, b)};
        for (int split = 0; split < kMaxPanels; ++split) {
            double total = 0;
            size_t worst = 0;
            for (size_t k = 0; k < panels.size(); ++k) {
                total += panels[k].error;
                if (panels[k].error > panels[worst].error) worst = k;
            }
            if (total <= tolerance) break;
            Panel p = panels[worst];
            double mid = 0.5 * (p.a + p.b);
            panels[worst] = Rule(p.a, mid);
            panels.push_back(Rule(mid, p.b));
        }
        Sums sum;
        for (const Panel& p : panels) sum = sum + p.value;
        return sum;
    }

private:
    static Sums Scaled(const Sums& s, double f) { return {s.weight * f, s.probability * f, s.density * f}; }

    double t_;
    int32_t nu_;
    double delta_;
};

}  // namespace

NoncentralTCdf NoncentralTDistribution(double t, int32_t nu, double delta) {
    if (t == 0) return {NormalCdf(-delta), -NormalDensity(delta)};
    double lower = WeightEdge(nu, -(kCut / nu + 10));
    double upper = WeightEdge(nu, 10);
    Integrand f(t, nu, delta);
    Sums sums = f.Integrate(lower, upper, 1e-14 * std::sqrt(std::numbers::pi / nu));
    return {sums.probability / sums.weight, -sums.density / sums.weight};
}

double UpperConfidenceFraction(int32_t n, double z) {
    const int32_t nu = n - 1;
    const double rootN = std::sqrt(static_cast<double>(n));
    // At z = 0 the bound has a closed form: P(T <= 0) = Phi(-delta).
    if (z == 0) return NormalCdf(kZ95 / rootN);
    const double t = z * rootN;

    // Start from a normal approximation of Z - t s, s = sqrt(V / nu).
    double meanS = std::exp(std::lgamma(0.5 * (nu + 1)) - std::lgamma(0.5 * nu)) * std::sqrt(2.0 / nu);
    double spread = std::sqrt(1 + t * t * std::max(0.0, 1 - meanS * meanS));
    double delta = t * meanS - kZ95 * spread;

    // Safeguarded Newton: P falls strictly as delta grows, so each evaluation narrows a bracket.
    double below = -std::numeric_limits<double>::infinity();  // P(below) > 0.95
    double above = std::numeric_limits<double>::infinity();   // P(above) < 0.95
    for (int iteration = 0; iteration < 200; ++iteration) {
        NoncentralTCdf cdf = NoncentralTDistribution(t, nu, delta);
        double gap = cdf.probability - kConfidence;
        if (gap == 0) break;
        (gap > 0 ? below : above) = delta;
        double next = cdf.slope < 0 ? delta - gap / cdf.slope : delta + (gap > 0 ? spread : -spread);
        next = std::clamp(next, delta - 4 * spread, delta + 4 * spread);
        if (!(next > below && next < above)) {
            next = std::isfinite(below) && std::isfinite(above) ? 0.5 * (below + above)
                                                                : delta + (gap > 0 ? spread : -spread);
        }
        bool converged = std::abs(next - delta) <= 4e-16 * std::max(1.0, std::abs(delta));
        delta = next;
        if (converged) break;
    }
    return NormalCdf(-delta / rootN);
}

}  // namespace jxmath
