//# allFunctionsCalledOnLoad
// Chromium then compiles each of the script's functions while the script
// streams in, off the page's thread; the start calls most of them anyway,
// and would wait for each one's compiling in turn. Must come first.
