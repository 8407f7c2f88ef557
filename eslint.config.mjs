// The page's JavaScript: the class library's side in the browser and its
// tests', as Emscripten libraries. Emscripten copies each function into its output, so
// they may use its runtime's names, and nothing else of their own file.
import js from "@eslint/js";
import globals from "globals";

export default [
    { ignores: ["build*/", "node_modules/"] },
    js.configs.recommended,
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
