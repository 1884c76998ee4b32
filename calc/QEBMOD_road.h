// The road of one run that every driver of a run takes, the windows' and the
// command-line driver's alike: the inputs a run derives from the typed ones,
// the hourly loads generated from the project's load description, and the
// step of an hour with the ventilation plant coupled to the probes.
#pragma once

#include <functional>
#include <string>

namespace qeb {

// Values a run derives from the typed inputs: the sink temperature of the
// generated load rows (the one typed for the loads, whatever an older file
// kept) and the collectors' yield factor of their tilt, azimuth and
// installation losses, which no project file holds.
void DeriveRunInputs();

// The hourly return temperature of the building's hydronic circuit from the
// outdoor air: TRL20 up to 20 °C, TRL30 above 30 °C, linear between.
void RampReturnTemperatures();

// Reads the project `file` as the project window's open command reads it:
// the file is the one opened, so the hourly rows stored with a collector or
// recooler project (its weather and loads) are taken, and a ventilation
// project's rows bring their humidity and radiation.
void ReadProjectAsOpened(const std::string& file);

// The step count of the project just read, as the window shows it: an
// hourly step response runs the steps its file holds as the steps of its
// year, any other project the count its file keeps as the simulation time
// (a response test its hours). Leaving the step response or the test, the
// project runs a year of hours.
void TakeStepsOfProject();

// Spreads layered ground over the probe's segments: each segment takes the
// length-weighted mean of the layers it crosses (layers below the last one
// given reach down to the probe's end). Uniform ground keeps its segment
// values; only the effective conductivities are copied onto the segments.
void SpreadGroundLayers();

// Values the project window derives from its fields whenever it takes them
// over, and that a run of the same project made anywhere else needs as well:
// the design flow as the run's flow, the power input of a run whose loads are
// given (not of the plant simulated hour by hour), the limit Ra <= 4 Rb of a
// U-probe, the shank spacing relative to the bore, the extraction of the
// load profile's full-load heat pump or of the step response, the mean
// ground temperature, the finer grid of a wide bore and the fill of further
// segments not yet given.
void DeriveTransferredInputs();
// The steps of the year are those of an hourly step response (set by the
// transfer above, cleared by the defaults), and the steps of the year the
// project runs again without it.
extern bool gSchritteDerSprungantwort;
extern int gSchritteOhneSprungantwort;

// The limit of a U-probe's internal resistance, four times the borehole's,
// for the run's pair and every segment's: a value above it is lowered to the
// limit, and the run's pair then counts as given. (Resistances the run
// computes stay a little below it by themselves.) Returns how many values
// were lowered; the windows show kRaGrenzeText for each.
int LimitInternalResistance();
inline constexpr const char* kRaGrenzeText = " Max Ra = 4 x Rb ! ";

// The groundwater flow through the field (its width across the flow, the
// gradient unless typed, the segments' groundwater terms) from the contour
// lines, the layers and the borehole positions. A failure stops a run only
// when the project takes the groundwater into account.
void DeriveGroundwaterFlow();

// Everything a run derives from the typed inputs, derived again from the
// inputs as they stand now, before the run's first check: resistances the
// run computes itself (never those of an earlier run, which may have been
// refused), the groundwater flow, the start temperatures of a measured
// ground temperature profile. Refuses, naming the field to change, a run
// whose load source is empty.
void PrepareRun();

// The refusals of a run whose load source is empty, each with the field to
// change.
inline constexpr const char* kAufteilungOhneLastprofilText =
    " Sondenfeld aufteilen: die Lasten der Felder kommen nur aus \"Lastprofil erzeugen\" = Ja / Split borehole "
    "field: the fields' loads come only from \"Generate load profile\" = yes ";
inline constexpr const char* kMaxQOhneWerteText =
    " Lastbegrenzung \"Max. K\xFChl- und Heizlast von File\": das File hat keine Lastwerte; Systemdefinition "
    "\"Keine Lastbegrenzung\" w\xE4hlen / load limit from file: the file holds no loads; choose no load limit in "
    "the system definition ";

// Prepares the run, initialises it and sets the counters of its first
// step; returns the steps per hour.
int BeginRun(int lastYear);

// What the year loop asks its caller: the windows draw and ask the user,
// the command-line driver prints and goes on.
struct YearLoopHooks {
  // The module reports a problem (Rechenstatus 2..4): true stops the run.
  std::function<bool(int status)> ask;
  // Polled before each step and inside a plant's hour: true stops the run.
  std::function<bool()> stop;
  // After each step: the year and step whose hour it simulated, and the hour.
  std::function<void(int year, int step, int hour)> afterStep;
};
// Steps every hour of every year from the start BeginRun made to the year
// LastYear. False when a hook stopped it.
bool RunYearLoop(int stepsPerHour, const YearLoopHooks& hooks);

// True when the run's hourly loads are generated from the project's load
// description (monthly run times or the load profile) before the run: the
// loads are not read in and the plant is not simulated hour by hour.
bool RunGeneratesLoads();

// Generates the hourly loads of one year into `file` (command -6): the run
// then reads its load rows from that file. Leaves LastYear at 1 and the
// plant simulation off, as the load file is written; the caller puts back
// what it keeps.
void GenerateRunLoads(const std::string& file);

// Text of the refusal of a plant run without weather rows.
inline constexpr const char* kOhneWetterText = " Wetterfile noch nicht eingelesen! ";
// True when the plant simulated hour by hour has weather to run on.
bool PlantHasWeather();

// One step of a run; Schrittzaehler has been advanced by the caller. With
// the plant simulated, the ventilation plant's hour is coupled to the probes
// and `stop` is asked between that hour and its bookkeeping (true leaves the
// step there and the result is false); otherwise the module's step.
bool RunStep(const std::function<bool()>& stop = {});

// Hour of the step just made (8760 when the module has closed the year).
int HourOfStep(int stepsPerHour);

// With the plant simulated, the hour's flow, temperatures and heat go into
// the hourly series the run finish sums.
void RecordPlantHour(int hour);

}  // namespace qeb
