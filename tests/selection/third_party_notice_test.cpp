// The licence and copyright notices at the head of a file, reported and never acted on.
#include "selection/third_party_notice.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velloran::selection {
namespace {

TEST(ThirdPartyNotice, TheNoticesFirstLineWithoutCommentMarkers) {
    const struct {
        std::string_view text;
        std::optional<std::string> notice;
    } cases[] = {
        {.text = "// SPDX-License-Identifier: MIT\nint x;\n",
         .notice = "SPDX-License-Identifier: MIT"},
        {.text = "/*\n * Copyright (c) 2015 Some One\n * All rights reserved.\n */\nint x;\n",
         .notice = "Copyright (c) 2015 Some One"},
        {.text = "/* Copyright © 2020 Example Ltd. */\n",
         .notice = "Copyright © 2020 Example Ltd."},
        {.text = "# Copyright 2019 Google LLC\n#\n# Licensed under the Apache License\n",
         .notice = "Copyright 2019 Google LLC"},
        {.text = "#!/usr/bin/env python\n# Licensed under the MIT License.\nimport os\n",
         .notice = "Licensed under the MIT License."},
        {.text = "/**\n * lib.js\n *\n * Permission is hereby granted, free of charge, to any\n",
         .notice = "Permission is hereby granted, free of charge, to any"},
        {.text = "<?php\n/*\n * (c) Copyright Fabien\n */\n", .notice = "(c) Copyright Fabien"},
        {.text = "<!-- Copyright (C) 2001 Foo -->\n<html>\n", .notice = "Copyright (C) 2001 Foo"},
        {.text = "-- Copyright (c) 2010 Lua author\nlocal x = 1\n",
         .notice = "Copyright (c) 2010 Lua author"},
        {.text = "\n\n\"\"\"\nModule.\n\nCopyright (c) 2001 PSF\n\"\"\"\n",
         .notice = "Copyright (c) 2001 PSF"},
        // jQuery's notice names no year; JSDoc's tags.
        {.text = "/*!\n * jQuery JavaScript Library v3.7.1\n * Copyright OpenJS Foundation and other "
                 "contributors\n */\n",
         .notice = "Copyright OpenJS Foundation and other contributors"},
        {.text = "/**\n * @license MIT\n */\nvar x;\n", .notice = "@license MIT"},
        // Blocks that open and close on one line, the last left open.
        {.text = "/* a */ /* b */ <!-- c\nCopyright (c) 2001 Foo\n-->\n",
         .notice = "Copyright (c) 2001 Foo"},
    };
    for (const auto& c : cases) EXPECT_EQ(third_party_notice(c.text), c.notice) << c.text;
}

TEST(ThirdPartyNotice, EveryLineOfTheNotice) {
    EXPECT_EQ(third_party_notice_lines("/*\n * Copyright (c) 2015 Some One\n * Licensed under the MIT "
                                       "License\n */\nint x;\n"),
              (std::vector<std::string>{"Copyright (c) 2015 Some One", "Licensed under the MIT License"}));
    EXPECT_TRUE(third_party_notice_lines("int x;\n// Copyright (c) 2015 Some One\n").empty());
}

TEST(ThirdPartyNotice, NearMisses) {
    std::string far_down;
    for (int i = 0; i < 30; ++i) far_down += "//\n";
    far_down += "// Copyright (c) 2015 Some One\n";
    const std::string cases[] = {
        // After the first line of code the opening block is over.
        "#include <stdio.h>\nint main() {}\n// Copyright (c) 2015 Some One\n",
        "package main\n\n// Licensed under the MIT License.\n",
        far_down,
        // Not in a comment, or no notice.
        "const char* about = \"Copyright (c) 2015\";\n",
        "// The copyright page of the app\n",
        "// Copyright holder: see AUTHORS\n",
        // Every block on the first line closes: the second line is code.
        "/* a */ <!-- b --> /* c */\nCopyright (c) 2001 Foo\n",
        "# licence checks live in lint.py\n",
        "",
    };
    for (const auto& text : cases) EXPECT_EQ(third_party_notice(text), std::nullopt) << text;
}

}  // namespace
}  // namespace velloran::selection
