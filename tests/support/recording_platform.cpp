/*
 * Simulates the run time on one shared State with a virtual millisecond clock. The board-facing
 * functions at the bottom log an Op for each call and keep written values, so tests can inspect
 * them through rec. The clock moves only in DelayWithEvents and rec::runFor. Both go through
 * dispatchUntil, which interleaves actions queued by rec::at with ticks of timers started by
 * Period writes. Events reach handlers through the bindings given to LoadStartWindow.
 */
#include "recording_platform.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace {

// order is the sequence number from rec::at and breaks ties between actions due at the same time.
struct Action {
    std::int64_t time;
    std::uint64_t order;
    std::function<void()> run;
};

// A period of 0 means stopped; next is the virtual time of the coming tick.
struct Timer {
    int period = 0;
    std::int64_t next = 0;
};

struct Value {
    bool isText = false;
    int number = 0;
    std::string text;
};

// reset replaces this whole object, but the picture store lives outside it, so picture addresses
// survive a reset.
struct State {
    std::int64_t now = 0;
    std::uint64_t order = 0;
    std::vector<rec::Op> log;
    std::map<std::pair<std::string, std::string>, Value> properties;
    std::map<std::string, std::vector<std::string>> items;
    std::map<std::string, Timer> timers;
    std::vector<Action> actions;
    std::vector<EventBinding> bindings;
    void (*cleanup)() = nullptr;
};

State &st()
{
    static State state;
    return state;
}

// Stable fake bytes per built-in picture name, so a write can be traced back.
std::map<std::string, std::unique_ptr<std::string>> &pictures()
{
    static std::map<std::string, std::unique_ptr<std::string>> store;
    return store;
}

void record(const char *kind, const std::string &control, const std::string &property, const std::string &value)
{
    st().log.push_back({st().now, kind, control, property, value});
}

// A write replaces the stored type too, so after a text write getInt on that property gives 0.
void store(const std::string &control, const std::string &property, Value value)
{
    st().properties[{control, property}] = std::move(value);
}

// Rewriting the current period is ignored, so the schedule is not restarted. At now=100, writing
// 250 sets next=350; writing 250 again at 200 keeps 350. A negative period stops the timer.
void writePeriod(const std::string &timer, int period)
{
    Timer &t = st().timers[timer];
    if (period == t.period)
        return;
    t.period = period > 0 ? period : 0;
    t.next = st().now + t.period;
}

// The earliest thing due at or before `limit`: a scripted action (index >= 0)
// or a timer tick (timer name set). Returns false if nothing is due.
bool nextDue(std::int64_t limit, int &actionIndex, std::string &timer, std::int64_t &when)
{
    bool found = false;
    actionIndex = -1;
    timer.clear();
    std::uint64_t bestOrder = 0;
    for (int i = 0; i < int(st().actions.size()); ++i) {
        const Action &a = st().actions[size_t(i)];
        if (a.time > limit)
            continue;
        // Among actions, the earliest time wins, and on equal times the lower order wins.
        if (!found || a.time < when || (a.time == when && a.order < bestOrder)) {
            found = true;
            when = a.time;
            bestOrder = a.order;
            actionIndex = i;
        }
    }
    for (const auto &[name, t] : st().timers) {
        if (t.period <= 0 || t.next > limit)
            continue;
        // Scripted actions win ties: they were queued before the tick fell due.
        if (!found || t.next < when) {
            found = true;
            when = t.next;
            actionIndex = -1;
            timer = name;
        }
    }
    return found;
}

// Dispatches everything due up to the deadline, and whatever fell due while
// a handler ran past it.
void dispatchUntil(std::int64_t deadline)
{
    int index;
    std::string timer;
    std::int64_t when = 0;
    // The limit is at least now because a handler's nested wait may push the clock past the
    // deadline, and anything due before the new now must still run.
    while (nextDue(std::max(deadline, st().now), index, timer, when)) {
        // The clock never goes back. With period 100, next=100 and a nested wait that left now at
        // 350, the ticks for 100, 200 and 300 each run with now at 350.
        st().now = std::max(st().now, when);
        if (index >= 0) {
            // The action is taken out before it runs, so the action can queue more through at and
            // a nested dispatch cannot run it twice.
            std::function<void()> run = std::move(st().actions[size_t(index)].run);
            st().actions.erase(st().actions.begin() + index);
            run();
        } else {
            Timer &t = st().timers[timer];
            // next advances before the Tick is raised, so a wait inside the handler does not fire
            // the same tick again.
            t.next += t.period;
            rec::raise(timer, "Tick");
        }
    }
    // The clock reaches the deadline even when nothing was due.
    st().now = std::max(st().now, deadline);
}

} // namespace

namespace rec {

void reset()
{
    st() = State();
}

const std::vector<Op> &log() { return st().log; }
void clearLog() { st().log.clear(); }

// An empty control or property matches any value.
std::vector<Op> ops(const std::string &kind, const std::string &control, const std::string &property)
{
    std::vector<Op> out;
    for (const Op &op : st().log) {
        if (op.kind == kind && (control.empty() || op.control == control) &&
            (property.empty() || op.property == property))
            out.push_back(op);
    }
    return out;
}

std::int64_t now() { return st().now; }

void setInt(const std::string &control, const std::string &property, int value)
{
    store(control, property, {false, value, {}});
}

int getInt(const std::string &control, const std::string &property)
{
    auto it = st().properties.find({control, property});
    return it == st().properties.end() || it->second.isText ? 0 : it->second.number;
}

std::string getText(const std::string &control, const std::string &property)
{
    auto it = st().properties.find({control, property});
    return it == st().properties.end() || !it->second.isText ? std::string() : it->second.text;
}

// An unknown name gets an empty list created, so the returned reference is always valid.
const std::vector<std::string> &items(const std::string &list) { return st().items[list]; }

std::string pictureValue(PictureBytes picture)
{
    if (picture.size == 0)
        return "picture:none";
    // Matching is by address, so only bytes handed out by BuiltInPicture are named; equal bytes
    // from elsewhere give "picture:unknown".
    for (const auto &[name, bytes] : pictures()) {
        if (reinterpret_cast<const unsigned char *>(bytes->data()) == picture.data)
            return "picture:" + name;
    }
    return "picture:unknown";
}

void at(std::int64_t time, std::function<void()> action)
{
    st().actions.push_back({time, st().order++, std::move(action)});
}

void raise(const std::string &control, const std::string &event)
{
    // Copy: a handler may reset or rebind.
    const std::vector<EventBinding> bindings = st().bindings;
    // Every matching binding runs, in binding order; a plain handler takes precedence, and a
    // pointer handler gets (0, 0).
    for (const EventBinding &b : bindings) {
        if (control != b.control || event != b.event)
            continue;
        if (b.handler)
            b.handler();
        else if (b.pointerHandler)
            b.pointerHandler(0, 0);
    }
}

void pick(const std::string &list, int index)
{
    // The index is set before the event so the ItemChosen handler can read it.
    setInt(list, "SelectedIndex", index);
    raise(list, "ItemChosen");
}

void runFor(std::int64_t ms) { dispatchUntil(st().now + ms); }

bool timerRunning(const std::string &timer)
{
    auto it = st().timers.find(timer);
    return it != st().timers.end() && it->second.period > 0;
}

} // namespace rec

// The operations of the run time, as the board sees them.

void InitRuntime() { record("init", {}, {}, {}); }

// Only one cleanup is kept; a later call replaces it.
void RegisterGlobalCleanup(void (*cleanup)()) { st().cleanup = cleanup; }

void LoadStartWindow(const char *window, const EventBinding *bindings, int count)
{
    record("load", window, {}, {});
    // The bindings are installed before Created is raised, so the window's own Created handler can
    // run.
    st().bindings.assign(bindings, bindings + count);
    rec::raise(window, "Created");
}

void RunMessageLoop() { record("loop", {}, {}, {}); }

// Runs cleanup, logs exit, and throws, so control never returns to the board.
void ExitProgram(int code)
{
    if (st().cleanup) {
        record("cleanup", {}, {}, {});
        st().cleanup();
    }
    record("exit", {}, {}, std::to_string(code));
    throw rec::ProgramExit{code};
}

void WriteProperty(const char *control, const char *property, int value)
{
    record("write", control, property, std::to_string(value));
    // A Period write drives the timer and is also stored, so getInt still sees it.
    if (std::string(property) == "Period")
        writePeriod(control, value);
    store(control, property, {false, value, {}});
}

void WriteProperty(const char *control, const char *property, const char *text)
{
    record("write", control, property, text);
    store(control, property, {true, 0, text});
}

void WriteProperty(const char *control, const char *property, PictureBytes picture)
{
    const std::string value = rec::pictureValue(picture);
    record("write", control, property, value);
    // Pictures are stored as their label, so getText returns for example "picture:logo".
    store(control, property, {true, 0, value});
}

int ReadProperty(const char *control, const char *property)
{
    const int value = rec::getInt(control, property);
    record("read", control, property, std::to_string(value));
    return value;
}

int AddItem(const char *list, const char *text)
{
    record("add", list, {}, text);
    st().items[list].push_back(text);
    // Returns the list's size after the add, so the first item gives 1.
    return int(st().items[list].size());
}

void DelayWithEvents(int ms)
{
    record("delay", {}, {}, std::to_string(ms));
    // A non-positive delay is logged, but the clock stays and nothing is dispatched.
    if (ms <= 0)
        return;
    dispatchUntil(st().now + ms);
}

std::int64_t TickCount() { return st().now; }

PictureBytes BuiltInPicture(const char *name)
{
    auto &store = pictures();
    auto it = store.find(name);
    if (it == store.end())
        it = store.emplace(name, std::make_unique<std::string>(std::string("PNG ") + name)).first;
    return {reinterpret_cast<const unsigned char *>(it->second->data()), it->second->size()};
}
