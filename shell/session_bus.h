// The desktop session bus, which the toolkit uses for the screen reader bridge and the like.
#pragma once

namespace sc {

// Called before the application object exists. Where no session bus runs, the toolkit's bus
// library would start one of its own (a bus daemon and its launcher that outlive the course);
// where the bus accepts a connection but does not answer, the toolkit would wait for it in the
// user-interface thread for minutes. In both cases the course runs without the bus instead.
void avoidUnusableSessionBus();

} // namespace sc
