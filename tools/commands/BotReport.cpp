/*
 * Reads one bot report from JSON text in a single forward pass. ParseBotReport takes the top-level
 * members in whatever order they come and hands each element of "samples" to ReadSample. Names
 * neither function knows are skipped, so a report may carry extra members. Only "milestones" is
 * required; the others keep their defaults when absent.
 */
#include "tools/commands/BotReport.h"

#include "engine/serial/JsonReader.h"

namespace tools {

namespace {

ReportSample ReadSample(engine::JsonReader& r) {
    // A member missing from the sample stays at zero.
    ReportSample s;
    r.BeginObject();
    std::string name;
    while (r.NextMember(name)) {
        if (name == "time")
            s.time = r.ReadDouble();
        else if (name == "cash")
            s.cash = r.ReadDouble();
        else if (name == "enrolment")
            s.enrolment = r.ReadDouble();
        else if (name == "prestige")
            s.prestige = r.ReadDouble();
        else
            r.Skip();
    }
    return s;
}

}  // namespace

BotReport ParseBotReport(const std::string& text) {
    // A long run's samples run to many thousands of elements.
    engine::JsonReader r(text, engine::JsonLimits{100'000, 2'000'000});
    BotReport report;
    // Tells a missing member from an empty one: "milestones": {} is accepted and simply yields no
    // rows.
    bool sawMilestones = false;
    r.BeginObject();
    std::string name;
    while (r.NextMember(name)) {
        if (name == "policy") {
            report.policy = r.ReadString();
        } else if (name == "seed") {
            // The accepted range is that of an unsigned 32-bit number.
            report.seed = r.ReadInteger(0, 4294967295LL);
        } else if (name == "game_seconds") {
            report.gameSeconds = r.ReadDouble();
        } else if (name == "milestones") {
            sawMilestones = true;
            r.BeginObject();
            std::string milestone;
            while (r.NextMember(milestone)) {
                // Null marks a milestone the run did not reach. It is kept without a time, so that
                // MilestoneTable still learns its name and can show it as 0 reached.
                if (r.TryNull())
                    report.milestones.emplace_back(milestone, std::nullopt);
                else
                    report.milestones.emplace_back(milestone, r.ReadDouble());
            }
        } else if (name == "samples") {
            r.BeginArray();
            while (r.NextElement()) report.samples.push_back(ReadSample(r));
        } else {
            r.Skip();
        }
    }
    r.ExpectEnd();
    // Tested only after the whole object is read, since the member may stand anywhere in it.
    if (!sawMilestones) throw engine::JsonError("no \"milestones\" in the report", r.Offset());
    return report;
}

}  // namespace tools
