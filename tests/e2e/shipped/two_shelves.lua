-- The bookshelf of the library's stacks and the one of the old bookshop are one object with one
-- conversation; each place shows its own shelf. Walked to by clicks; the shelf's conversation is
-- started through the binding (the object's use runs the same conversation).
include("common")
newGame("林秋")

local function shelfSays(text)
  DialogMgr.StartConversation("书架")
  for _ = 1, 200 do
    if visible(text) then break end
    step(1)
  end
  local shown = visible(text)
  -- Past the narration to the shelf's menu, where reading nothing is the last answer.
  for _ = 1, 200 do
    if visible("（不看了）") then break end
    pcall(clicknode, "Band")
    step(2)
  end
  click("（不看了）")
  step(2)
  assert(readThrough(), "the shelf's conversation ends")
  return shown
end

go("书库")
assert(shelfSays("书库的书架上贴着褪色的分类号"), "the library's shelf is the library's")
go("书店")
assert(shelfSays("旧书店的书架歪歪扭扭"), "the bookshop's shelf is the bookshop's")
