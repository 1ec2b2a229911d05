// A stand-in for the chartparts package in tests: a shared library carrying the graph's five
// tool-button pictures as resources and nothing else.
