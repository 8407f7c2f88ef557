// The site works offline once visited: its service worker is fetched once
// the page has loaded, so it never competes with the program's own files.
addEventListener("load", () => {
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("service-worker.js");
});
