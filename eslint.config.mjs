// The page's JavaScript: the site's own scripts; the class library's side
// in the browser and its tests', as Emscripten libraries. Emscripten copies
// each library function into its output, so they may use its runtime's
// names, and nothing else of their own file.
import js from "@eslint/js";
import globals from "globals";

export default [
    { ignores: ["build*/", "dist/", "node_modules/"] },
    js.configs.recommended,
    {
        // Run before the program, in its script: Module is Emscripten's.
        files: ["packaging/web/*.js"],
        languageOptions: {
            ecmaVersion: 2020,
            sourceType: "script",
            globals: { ...globals.browser, Module: "readonly" },
        },
    },
    {
        files: ["src/forms/web/*.js", "tests/forms/web/*.js"],
        languageOptions: {
            ecmaVersion: 2020,
            sourceType: "script",
            globals: {
                ...globals.browser,
                mergeInto: "readonly",
                LibraryManager: "readonly",
                Module: "readonly",
                Asyncify: "readonly",
                HEAP32: "readonly",
                UTF8ToString: "readonly",
                allocateUTF8: "readonly",
            },
        },
        rules: {
            "no-unused-vars": ["error", { args: "none" }],
            eqeqeq: "error",
            "prefer-const": "error",
            "no-var": "error",
        },
    },
];
