// libPellora2010.so: the viewer's static libraries, linked whole with their
// symbols hidden, so the library keeps its own copies of the core services
// (error handler, message boxes, start-up values) apart from any host's.
// The control's interface, the one thing the library exports, is added here.
