#include "astronomy/precise_moon_phase.h"

#include <algorithm>
#include <cmath>

#include "astronomy/apparent_moon.h"
#include "astronomy/apparent_sun.h"
#include "astronomy/observed_delta_t.h"

namespace astroclock {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
constexpr double kKilometresPerAu = 149597870.7;

// The elongation's mean rate, degrees a day, and the mean lunation, days:
// enough to start a search within a day of its event.
constexpr double kMeanElongationRate = 360 / 29.530588853;
constexpr double kMeanLunation = 29.530588853;

// A search stops when its step is this small (0.17 ms): a few units in the
// last place of a Julian Day near the present, so that two searches of one
// event from different starts agree to a hair and show the same minute.
constexpr double kSettled = 2e-9;
constexpr int kMaxSteps = 16;

struct SunAndMoon {
  double Elongation = 0;  // degrees, 0 up to 360
  ApparentMoon Moon;
  double SunLongitude = 0;  // degrees
  double SunDistance = 0;   // km
};

// The Sun and the Moon of the UT moment, both on its Terrestrial Time.
SunAndMoon SunAndMoonFrom(const ApparentSun& sun, double jd_ut) {
  SunAndMoon both;
  both.Moon = ApparentMoonAtTT(jd_ut + ObservedDeltaTDays(jd_ut), sun.NutationInLongitude);
  both.SunLongitude = sun.Longitude;
  both.SunDistance = sun.Distance * kKilometresPerAu;
  both.Elongation = both.Moon.Longitude - sun.Longitude;
  // A hair below 0 would round up to 360 itself, which is no quarter.
  if (both.Elongation < 0) both.Elongation += 360;
  if (both.Elongation >= 360) both.Elongation = 0;
  return both;
}

SunAndMoon SunAndMoonAt(double jd_ut) { return SunAndMoonFrom(ApparentSunAt(jd_ut), jd_ut); }

double ElongationAt(double jd_ut) { return SunAndMoonAt(jd_ut).Elongation; }

// How far the elongation at jd_ut is past `target`, -180 up to 180 degrees.
double PastTarget(double jd_ut, double target) { return std::remainder(ElongationAt(jd_ut) - target, 360); }

// The moment at which the elongation passes `target`, found by the secant
// method from a moment within a few days of it.  The elongation only grows
// (by 10 to 15 degrees a day), so the event nearest the start is the one
// found.
double PhaseMomentNear(double start, double target) {
  double t0 = start;
  double f0 = PastTarget(t0, target);
  double t1 = t0 - f0 / kMeanElongationRate;
  for (int step = 0; step < kMaxSteps && std::fabs(t1 - t0) > kSettled; ++step) {
    const double f1 = PastTarget(t1, target);
    if (f1 == f0) break;
    const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
    t0 = t1;
    f0 = f1;
    t1 = t2;
  }
  return t1;
}

// The first moment after `from` at which the elongation passes `target`,
// when the elongation at `from` is `elongation`.
double PhaseMomentAfter(double from, double elongation, double target) {
  double ahead = std::fmod(target - elongation + 720, 360);  // degrees still to go
  if (ahead == 0) ahead = 360;
  double moment = PhaseMomentNear(from + ahead / kMeanElongationRate, target);
  if (moment <= from) moment = PhaseMomentNear(moment + kMeanLunation, target);
  return moment;
}

// The last moment at or before `to` at which the elongation passed `target`.
double PhaseMomentBefore(double to, double elongation, double target) {
  const double behind = std::fmod(elongation - target + 720, 360);
  double moment = PhaseMomentNear(to - behind / kMeanElongationRate, target);
  if (moment > to) moment = PhaseMomentNear(moment - kMeanLunation, target);
  return moment;
}

NearestPhase PhaseAt(double target, double jd) { return {target, PhaseClassOf(target).Phase, jd}; }

}  // namespace

MoonPhase PreciseMoonPhaseAt(const ApparentSun& sun, double jd_ut) {
  const SunAndMoon both = SunAndMoonFrom(sun, jd_ut);
  // The angle Sun - Earth - Moon in space, with the Moon off the ecliptic,
  // then the angle Sun - Moon - Earth, the phase angle.
  const double cos_elongation = std::cos(both.Moon.Latitude * kRadiansPerDegree) *
                                std::cos((both.Moon.Longitude - both.SunLongitude) * kRadiansPerDegree);
  const double sin_elongation = std::sqrt(std::fmax(0, 1 - cos_elongation * cos_elongation));
  const double phase_angle =
      std::atan2(both.SunDistance * sin_elongation, both.Moon.Distance - both.SunDistance * cos_elongation);
  MoonPhase phase;
  phase.Elongation = both.Elongation;
  phase.IlluminatedFraction = (1 + std::cos(phase_angle)) / 2;
  return phase;
}

MoonPhase PreciseMoonPhaseAt(double jd_ut) { return PreciseMoonPhaseAt(ApparentSunAt(jd_ut), jd_ut); }

double PreciseLastNewMoon(double jd_ut) { return PhaseMomentBefore(jd_ut, ElongationAt(jd_ut), 0); }

NearestPhase PreciseNearestPhase(double jd_ut) {
  const double elongation = ElongationAt(jd_ut);
  const double passed = 90 * std::floor(elongation / 90);  // 0, 90, 180 or 270
  const double coming = passed == 270 ? 0 : passed + 90;
  const double before = PhaseMomentBefore(jd_ut, elongation, passed);
  const double after = PhaseMomentAfter(jd_ut, elongation, coming);
  if (after - jd_ut < jd_ut - before) return PhaseAt(coming, after);
  return PhaseAt(passed, before);
}

std::array<NearestPhase, 4> PreciseNextPrincipalPhases(double from) {
  const double elongation = ElongationAt(from);
  // The first target still ahead comes first, the others follow a quarter
  // of a lunation apart each.
  const int first = static_cast<int>(std::floor(elongation / 90) + 1) % 4;
  std::array<NearestPhase, 4> phases;
  for (int i = 0; i < 4; ++i) {
    const double target = 90.0 * ((first + i) % 4);
    phases[i] = PhaseAt(target, PhaseMomentAfter(from, elongation, target));
  }
  // A moment right on a target takes the next event of that kind, which
  // may come after the others.
  std::sort(phases.begin(), phases.end(),
            [](const NearestPhase& a, const NearestPhase& b) { return a.Jd < b.Jd; });
  return phases;
}

MoonPhase PrecisePhaseOfCalendarDate(double jd0) { return PreciseMoonPhaseAt(jd0 + 0.5); }

}  // namespace astroclock
