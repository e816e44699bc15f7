-- 混混还了货。
DialogMgr.Say("商业街小混混", "别打了别打了……我就是管不住手。货还你，都还你。")
DialogMgr.UpdateMiss("我就是管不住手混混")
