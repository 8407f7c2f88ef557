// The site works offline once visited. Its service worker is fetched once
// the page has loaded and the frame with the first task has been drawn, so
// that it never competes with the program's own files nor with its start.
(function () {
    if (!("serviceWorker" in navigator)) return;
    let loaded = document.readyState === "complete";
    let started = false;
    // Whichever comes second registers it.
    const register = () => {
        if (loaded && started) navigator.serviceWorker.register("service-worker.js");
    };
    addEventListener("load", () => {
        loaded = true;
        register();
    });
    // After main: the next frame shows the task, and what runs after it
    // comes once that frame is drawn.
    const afterFirstFrame = () =>
        requestAnimationFrame(() =>
            setTimeout(() => {
                started = true;
                register();
            }, 0),
        );
    Module.postRun = [].concat(Module.postRun || [], afterFirstFrame);
})();
